#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/controls/ItemListBox.h"
#include "app/controls/Splitter.h"
#include "app/controls/StatusBar.h"
#include "app/images/Images.h"
#include "kit/panels/KitPanel.h"
#include "kit/panels/pages/KitPageControl.h"
#include "kit/panels/pages/KitScrollBox.h"
#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>

namespace pelmora {

namespace {

TFont ChromeFont()
{
    return MakeFont(u"Tahoma"_qs, 8);
}

} // namespace

void TFormMain::CreateStylers()
{
    chrome_.MenuOfficeStyler = Named<menus::TKitMenuOfficeStyler>("KitMenuOfficeStyler1", this);
    chrome_.MenuOfficeStyler->SetStyle(menus::osOffice2007Silver);
    chrome_.MenuOfficeStyler->SetFont(ChromeFont());
    chrome_.MenuFantasyStyler = Named<menus::TKitMenuFantasyStyler>("KitMenuFantasyStyler1", this);
    chrome_.MenuFantasyStyler->SetStyle(menus::fsMacOS);
    chrome_.MenuFantasyStyler->SetFont(ChromeFont());
    chrome_.ToolBarOfficeStyler = Named<toolbars::TKitToolBarOfficeStyler>("KitToolBarOfficeStyler1", this);
    chrome_.ToolBarOfficeStyler->SetStyle(toolbars::bsWindowsXP);
    // Drop-down menus on the toolbars match the main menu in the office themes.
    chrome_.ToolBarOfficeStyler->SetKitMenuStyler(chrome_.MenuOfficeStyler);
    chrome_.ToolBarFantasyStyler =
        Named<toolbars::TKitToolBarFantasyStyler>("KitToolBarFantasyStyler1", this);
    chrome_.ToolBarFantasyStyler->SetStyle(toolbars::bsAquaBlue);
    chrome_.PanelStyler = Named<panels::TKitPanelStyler>("KitPanelStyler1", this);
    chrome_.PanelStyler->Settings()->SetBevelOuter(bvNone);
    chrome_.PanelStyler->SetStyle(panels::psOffice2007Silver);
}

void TFormMain::CreateStatusBar(TControl& client)
{
    statusBar_ = new TStatusBar(&client, {150, 100, 100});
    statusBar_->setObjectName(u"StatusBar"_qs);
    Connect(statusBar_, &TControl::OnResize, this, &TFormMain::StatusBarResize);
    StatusBarResize();
}

void TFormMain::CreateMainPanel(TControl& client)
{
    panels::TKitPanel* panel = chrome_.PanelMain = Named<panels::TKitPanel>("PanelMain", &client);
    panel->SetAlign(alClient);
    panel->SetStyler(chrome_.PanelStyler);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(0xF9F5F3);
    panel->SetColorTo(0xE7DCD5);
    panel->SetColorMirror(0xE7DCD5);
    panel->SetColorMirrorTo(0xFBFAF0);
    panel->SetBorderColor(0xFFD2AF);

    auto* strip = Named<pages::TKitScrollBox>("Scrollboxtop", panel);
    strip->SetBorderStyle(bsNone);
    strip->SetHeight(17);
    strip->SetAlign(alTop);
    CreatePageControl();
    Named<TSplitter>("Splitter1", *chrome_.PageControl);
    CreateValueArea();
}

void TFormMain::CreatePageControl()
{
    pages::TKitPageControl* tabs = chrome_.PageControl =
        Named<pages::TKitPageControl>("PageControl", chrome_.PanelMain);
    tabs->SetWidth(book_.Settings.SplitLeft);
    tabs->SetAlign(alLeft);
    tabs->SetMultiLine(true);
    tabs->SetTabHeight(26);
    tabs->SetImages(images_);
    tabs->TabMargin()->SetLeftMargin(10);
    tabs->TabMargin()->SetTopMargin(2);
    tabs->TabMargin()->SetRightMargin(0);
    tabs->SetFont(ChromeFont());
    tabs->SetActiveFont(ChromeFont());
    tabs->OnChanging = [this](bool& allowChange) { allowChange = PageControlChanging(); };
    Connect(tabs, &pages::TKitPageControl::OnChange, this, &TFormMain::PageControlChange);

    listBox_ = Named<TItemListBox>("ListBox", AddTabSheet());
    listBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    Connect(listBox_, &QWidget::customContextMenuRequested, this,
            [this](QPoint point) { popupMenuListbox_->popup(listBox_->viewport()->mapToGlobal(point)); });
}

void TFormMain::CreateValueArea()
{
    scrollBox_ = Named<pages::TKitScrollBox>("ScrollBox", chrome_.PanelMain);
    scrollBox_->SetBorderStyle(bsNone);
    scrollBox_->SetAlign(alClient);
    boxes_ = std::make_unique<TAttributeBoxes>(*scrollBox_);
    Connect(scrollBox_, &TControl::OnExit, this, &TFormMain::CommitEdits);
    Connect(boxes_.get(), &TAttributeBoxes::OnChange, this, &TFormMain::EditChange);
    Connect(boxes_.get(), &TAttributeBoxes::OnEnter, this, &TFormMain::EditEnter);
    Connect(boxes_.get(), &TAttributeBoxes::OnExit, this, &TFormMain::EditExit);
    Connect(boxes_.get(), &TAttributeBoxes::OnEditMemo, this, &TFormMain::MemoDblClick);
    Connect(boxes_.get(), &TAttributeBoxes::OnGoToList, this, [this] { listBox_->setFocus(); });
}

void TFormMain::ComboThemeChange(int index)
{
    ApplyTheme(ThemeCodeAt(index), false);
}

void TFormMain::ApplyTheme(int code, bool setThemeBox)
{
    CommitEdits();
    const TAppliedTheme theme = ApplyThemeTo(chrome_, code);
    boxes_->SetBoxColours(theme.NormalBorder, theme.HotBorder);
    book_.Settings.Theme = theme.Code;
    chrome_.PanelMain->Invalidate();
    scrollBox_->Invalidate();
    if (auto* strip = chrome_.PanelMain->findChild<pages::TKitScrollBox*>(u"Scrollboxtop"_qs))
        strip->Invalidate();
    if (const int index = ThemeIndexOf(theme.Code); setThemeBox && index >= 0) {
        const QSignalBlocker silent(comboTheme_);
        comboTheme_->setCurrentIndex(index);
    }
}

} // namespace pelmora
