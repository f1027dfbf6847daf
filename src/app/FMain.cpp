#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/controls/ItemListBox.h"
#include "app/dialogs/FSearch.h"
#include "app/images/Images.h"
#include "kit/panels/pages/KitPageControl.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "services/DesktopWindows.h"
#include "storage/ui/classMVSettingsStorageUtils.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

namespace pelmora {

using namespace std::chrono_literals;

namespace {

constexpr QSize kWindowFrame(16, 48);

} // namespace

TFormMain::TFormMain(TZirozuzOvez& book, TZTTaskbarIcon& taskbar)
    : book_(book), taskbar_(taskbar), images_(Named<TImageList>("ImageListMenu", this))
{
    setObjectName(u"FormMain"_qs);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumSize(200, 160);
    resize(720, 480);
    FillMenuImages(*images_);

    auto* client = Named<TControl>("Client", this);
    client->SetBounds(0, 0, width(), height());
    setCentralWidget(client);
    CreateStylers();
    CreateMenus();
    CreateToolBars(*client);
    CreateStatusBar(*client);
    CreateMainPanel(*client);
    CreateTrayIcon();
    formSearch_ = new TFormSearch(this);
    EnableDocumentCommands(false);
    book_.OnReplaceChangedFile = [this](const std::filesystem::path& file) {
        return AskReplaceChangedFile(file);
    };

    // Each timer rests while its handler runs: a message shown on the way would otherwise be followed by
    // another at every tick.
    for (const auto& [timer, handler] : {std::pair(&timerStatus_, &TFormMain::TimerTimer),
                                         std::pair(&timerList_, &TFormMain::TimerListTimer)}) {
        connect(timer, &QTimer::timeout, this, [this, timer, handler] {
            timer->stop();
            Guard([this, handler] { (this->*handler)(); });
            timer->start();
        });
    }
    timerList_.start(200ms);
}

TFormMain::~TFormMain()
{
    book_.OnReplaceChangedFile = nullptr;
    // The controls outlive this part of the window, and go on reporting while they die.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    boxes_->disconnect(this);
}

void TFormMain::setVisible(bool visible)
{
    if (visible && !std::exchange(formShowDone_, true)) {
        timerStatus_.start(1500ms);
        // The book is opened from the event loop, so that the login has a window to stand before.
        if (Guard([this] { FormShow(); }))
            QTimer::singleShot(0, this, [this] { Guard([this] { FinishFirstShow(); }); });
    }
    QMainWindow::setVisible(visible);
}

void TFormMain::FormShow()
{
    LoadWindowSettings();
    RebuildFromDocument();
    ApplyTheme(book_.Settings.Theme, true);
}

void TFormMain::FinishFirstShow()
{
    ForceForeground(*this);
    OpenStartupFile();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    // The session's end asks nothing, and closes the window itself when it has saved.
    if (endPending_ || ended_) {
        endQuits_ = true;
        event->setAccepted(ended_);
        return;
    }
    // A failed save keeps the window, and with it the book; preferences that cannot be written do not.
    bool mayClose = false;
    Guard([&] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
    if (!mayClose)
        return;
    Guard([this] { FormClose(); });
    ended_ = true;
    Q_EMIT OnClose();
}

bool TFormMain::FormCloseQuery()
{
    CommitEdits();
    if (!book_.NeedsSave())
        return true;
    const TModalResult answer =
        MessageDlg(u"Save changes before quit?"_qs, mtConfirmation, {mrYes, mrNo, mrCancel});
    if (answer == mrYes)
        SaveFile();
    return answer != mrCancel;
}

void TFormMain::FormClose()
{
    AddToReopenList(book_.FileName);
    SaveWindowSettings();
}

void TFormMain::LoadWindowSettings()
{
    book_.Settings.LoadSettings();
    // The first window keeps within a small or strongly scaled screen, with room for its frame.
    if (!book_.Settings.MainFormItem.Valid)
        resize(size().boundedTo(screen()->availableGeometry().size() - kWindowFrame));
    TMVSettingsStorageUtils::FormItemToForm(book_.Settings.MainFormItem, *this);
    // The list leaves room for the boxes in the window as placed; a maximized one is as wide as the screen.
    const int widest = isMaximized() ? book_.Settings.SplitLeft
                                     : std::max(TZirozuzovezSettings::kMinSplitLeft,
                                                width() - TZirozuzovezSettings::kLeastValueAreaWidth);
    chrome_.PageControl->SetWidth(std::min(book_.Settings.SplitLeft, widest));
    ReopenListFromSettings(book_.Settings.RecentFiles);
}

void TFormMain::SaveWindowSettings()
{
    TZirozuzovezSettings& settings = book_.Settings;
    settings.SplitLeft = chrome_.PageControl->Width();
    ReopenListToSettings(settings.RecentFiles);
    TMVSettingsStorageUtils::FormToFormItem(*this, settings.MainFormItem);
    TMVSettingsStorageUtils::FontToFontItem(DisplayFont(), settings.DisplayFont);
    settings.SaveSettings();
}

} // namespace pelmora
