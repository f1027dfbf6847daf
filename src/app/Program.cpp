#include "app/Program.h"

#include "app/FMain.h"
#include "app/images/Images.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "services/classMVDial.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>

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

void RunMainWindow(QApplication& application, const std::string& startupFile)
{
    TZirozuzOvez book;
    book.StartupFile = startupFile;
    const TMVDial dialer;
    TZTTaskbarIcon taskbar(application);
    TFormMain window(book, taskbar);
    // Qt's own rule would end the program when a message closes while the window is in the notification area.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &TFormMain::OnClose, [] { QApplication::exit(); });
    window.show();
    QApplication::exec();
}

} // namespace

int RunProgram(QApplication& application, const std::string& argument)
{
    // Before the preferences exist: their default line height follows the screen, and so does the preview.
    TZirozuzovezSettings::ScreenPixelsPerInch = Round(QApplication::primaryScreen()->logicalDotsPerInchY());
    QApplication::setWindowIcon(ProgramIcon());
    const bool ended =
        Guard([&] { SameText(argument, "/uninstall") ? Uninstall() : RunMainWindow(application, argument); });
    return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace pelmora
