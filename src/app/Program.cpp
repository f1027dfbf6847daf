#include "app/Program.h"

#include "app/FMain.h"
#include "app/images/Images.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "platform/system/Signals.h"
#include "platform/system/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "services/classMVDial.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>

namespace pelmora {

namespace {

void Uninstall()
{
    if (MessageDlg(u"Uninstall Pelmora ?"_qs, mtConfirmation, {mrYes, mrNo}) != mrYes)
        return;
    TZirozuzovezSettings::DeleteRegistrySettings();
    ShowMessage(u"Pelmora uninstall has been successful.\r\rTo complete uninstalling Zirozuzovez, please "
                "manually\rremove the Zirozuzovez program files from the folder: \r"_qs +
                ToQString(ProgramFolder()));
}

/// The window whose book must be saved when the display goes away.
TFormMain* windowToSave = nullptr;
std::thread::id interfaceThread;
QtMessageHandler formerMessageHandler = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (formerMessageHandler)
        formerMessageHandler(type, context, message);
    // Qt's X11 connection says this, on the interface thread, right before it ends the program with exit(),
    // and offers no other hook. Exit handlers would come too late: objects made after them are gone by then.
    if (type == QtWarningMsg && message.startsWith(u"The X11 connection broke"_qs) && windowToSave &&
        std::this_thread::get_id() == interfaceThread)
        windowToSave->EndWithoutAsking();
}

/// Connects the requests to end that come from outside: a signal, the session manager, a display that
/// goes away. None of them may lose the book or ask a question that nobody answers.
class TSessionEnd {
public:
    explicit TSessionEnd(TFormMain& window)
    {
        // The handler only writes to a pipe; the book is saved here, on the interface thread.
        if (const int requests = ListenForEndRequests(); requests >= 0) {
            notifier_ = std::make_unique<QSocketNotifier>(requests, QSocketNotifier::Read);
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, &window, [&window] {
                if (TakeEndRequest() != 0)
                    window.EndSession(true);
            });
        }
        // The session manager may still cancel the logout after this; it ends the program itself.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                         [&window](QSessionManager&) { window.EndSession(false); });
        // Any end of the loop that was not the window's closing.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window,
                         [&window] { window.EndWithoutAsking(); });
        interfaceThread = std::this_thread::get_id();
        windowToSave = &window;
        formerMessageHandler = qInstallMessageHandler(OnMessage);
    }

    // A signal that comes later finds the book saved or let go by the user, and the program ending.
    ~TSessionEnd()
    {
        qInstallMessageHandler(formerMessageHandler);
        windowToSave = nullptr;
    }
    Q_DISABLE_COPY_MOVE(TSessionEnd)

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

bool RunMainWindow(QApplication& application, const std::string& startupFile)
{
    TZirozuzOvez book;
    book.StartupFile = startupFile;
    const TMVDial dialer;
    TZTTaskbarIcon taskbar(application);
    TFormMain window(book, taskbar);
    // Qt's own rule would end the program when a message closes while the window is in the notification area.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &TFormMain::OnClose, [] { QApplication::exit(); });
    const TSessionEnd sessionEnd(window);
    window.show();
    QApplication::exec();
    return window.SessionEndedCleanly();
}

} // namespace

int RunProgram(QApplication& application, const std::string& argument)
{
    // Before the preferences exist: their default line height follows the screen, and so does the preview.
    TZirozuzovezSettings::ScreenPixelsPerInch = Round(QApplication::primaryScreen()->logicalDotsPerInchY());
    int widest = 0;
    for (const QScreen* screen : QApplication::screens())
        widest = std::max(widest, screen->availableGeometry().width());
    if (widest > 0)
        TZirozuzovezSettings::ScreenWidth = widest;
    QApplication::setWindowIcon(ProgramIcon());
    bool clean = true;
    const bool ended = Guard([&] {
        if (SameText(argument, "/uninstall"))
            Uninstall();
        else
            clean = RunMainWindow(application, argument);
    });
    return ended && clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace pelmora
