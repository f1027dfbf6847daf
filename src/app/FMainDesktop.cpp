#include "app/FMain.h"

#include "app/controls/StatusBar.h"
#include "app/dialogs/WebPages.h"
#include "app/tray/TrayIcon.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"
#include "services/DesktopWindows.h"

namespace pelmora {

namespace {

bool Confirm(const QString& question)
{
    return MessageDlg(question, mtConfirmation, {mrYes, mrNo, mrCancel}) == mrYes;
}

bool AskOpenWebPage(const QString& title)
{
    return Confirm(u"Start your Web browser and open %1 ?"_qs.arg(title));
}

/// 0 when there is none.
TWindowHandle FindManualWindow()
{
    for (const TWindowHandle window : TopLevelWindows())
        if (IsManualWindowTitle(GetWindowTitle(window)))
            return window;
    return 0;
}

} // namespace

void TFormMain::TimerTimer()
{
    statusBar_->SetPanelText(stActivity, book_.Loading       ? u"Loading"_qs
                                         : book_.Saving      ? u"Saving"_qs
                                         : book_.NeedsSave() ? u"Changes are not saved"_qs
                                                             : QString());
    statusBar_->SetPanelText(stFileName, ToQString(book_.FileName.native()));
    statusBar_->SetPanelText(stProtection, book_.HasPassword() ? u"Protected"_qs : QString());
}

void TFormMain::StatusBarResize()
{
    const int room =
        statusBar_->Width() - statusBar_->PanelWidth(stActivity) - statusBar_->PanelWidth(stProtection);
    if (room > 0)
        statusBar_->SetPanelWidth(stFileName, room);
}

void TFormMain::CreateTrayIcon()
{
    trayIcon_ = Named<TTrayIcon>("TrayIcon", this);
    trayIcon_->SetIconIndex(-1);
    trayIcon_->SetPopupMenu(popupMenuTray_);
    Connect(trayIcon_, &TTrayIcon::OnMouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                if (button == Qt::LeftButton)
                    Restore1Click();
            });
}

void TFormMain::Minimizetotray1Click()
{
    CommitEdits();
    if (book_.NeedsSave())
        SaveFile();
    // Without a notification area, a hidden window could never be reached again.
    if (!TTrayIcon::Available())
        return showMinimized();
    GoToTray();
    hide();
}

void TFormMain::GoToTray()
{
    taskbar_.HideTaskbarButton();
    trayIcon_->SetActive(true);
}

void TFormMain::LeaveTray()
{
    trayIcon_->SetActive(false);
    taskbar_.ShowTaskbarButton();
}

void TFormMain::Restore1Click()
{
    RestoreWindow();
    LeaveTray();
}

void TFormMain::Maximize1Click()
{
    MaximizeWindow();
    LeaveTray();
}

void TFormMain::RestoreWindow()
{
    showNormal();
    ForceForeground(*this);
}

void TFormMain::MaximizeWindow()
{
    showMaximized();
    ForceForeground(*this);
}

void TFormMain::Shorthelp1Click()
{
    OpenProgramFile(book_.HelpFileName());
}

void TFormMain::Readmetxt1Click()
{
    OpenProgramFile(book_.ReadmeFileName());
}

void TFormMain::Manual1Click()
{
    const std::filesystem::path manual = book_.ManualFileName();
    if (const TWindowHandle window = FindManualWindow())
        RestoreToForeground(window);
    else if (FileExists(manual))
        OpenProgramFile(manual);
    else if (Confirm(u"The manual is not yet installed (%1).\rStart your Web browser now to download the "
                     "manual?"_qs.arg(ToQString(manual.filename().native()))))
        OpenWebPage(wpManualDownload);
}

void TFormMain::Onlinemanual1Click()
{
    if (AskOpenWebPage(u"the Pelmora online manual"_qs))
        OpenWebPage(wpOnlineManual);
}

void TFormMain::Pelmorahomepage1Click()
{
    if (AskOpenWebPage(u"the Pelmora homepage"_qs))
        OpenWebPage(wpHome);
}

void TFormMain::Pelmorasupport1Click()
{
    if (AskOpenWebPage(u"the Pelmora support page"_qs))
        OpenWebPage(wpSupport);
}

} // namespace pelmora
