#include "app/FMain.h"

#include "app/images/Images.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>

namespace pelmora {

namespace {

toolbars::TKitToolBar& AddToolBar(toolbars::TKitDockPanel& dock, const char* name, const QString& caption,
                                  int left)
{
    auto* bar = Named<toolbars::TKitToolBar>(name, &dock);
    bar->SetCaption(caption);
    bar->SetLocked(true);
    bar->SetShowRightHandle(false);
    bar->SetShowOptionIndicator(false);
    bar->move(left, 1);
    return *bar;
}

} // namespace

void TFormMain::CreateToolBars(TControl& client)
{
    toolbars::TKitDockPanel* dock = chrome_.DockPanel =
        Named<toolbars::TKitDockPanel>("KitDockPanel1", &client);
    dock->BeginLoading();
    dock->SetUseRunTimeHeight(true);
    dock->SetToolBarStyler(chrome_.ToolBarFantasyStyler);

    toolbars::TKitToolBar& commands = AddToolBar(*dock, "KitToolBar2", u"File && Edit"_qs, 3);
    commands.SetImages(images_);
    CreateButtons(commands);

    toolbars::TKitToolBar& styles = AddToolBar(*dock, "KitToolBar3", u"Menu styles"_qs, 302);
    comboTheme_ = Named<QComboBox>("ComboTheme");
    comboTheme_->addItems(ThemeNames());
    comboTheme_->setCurrentIndex(-1);
    comboTheme_->setFixedSize(145, 22);
    styles.AddControl(*comboTheme_);
    Connect(comboTheme_, &QComboBox::currentIndexChanged, this, &TFormMain::ComboThemeChange);
    dock->Loaded();
}

void TFormMain::CreateButtons(toolbars::TKitToolBar& bar)
{
    // An empty row is a separator.
    static constexpr struct {
        const char* Name = nullptr;
        const char* Hint = nullptr;
        int Image = -1;
        TCommand Command = nullptr;
        bool NeedsBook = true;
    } kButtons[] = {
        {"ButtonOpen", "Open", imgOpen, &TFormMain::MenuOpenClick, false},
        {"ButtonSave", "Save", imgSave, &TFormMain::SaveFile},
        {"ButtonPrint", "Print", imgPrint, &TFormMain::MenuPrint2Click},
        {},
        {"ButtonAdd", "Add new item", imgAdd, &TFormMain::NewItem},
        {"ButtonDelete", "Delete selected item(s)", imgDelete, &TFormMain::DeleteSelectedItems},
        {"ButtonCopy", "Copy selected item(s) to clipboard", imgCopy, &TFormMain::MenuCopyToClipboardClick},
        {},
        {"ButtonSearch", "Search", imgSearch, &TFormMain::MenuSearchClick},
        {"ButtonImport", "Import", imgImport, &TFormMain::MenuImportClick},
        {"ButtonExport", "Export", imgExport, &TFormMain::MenuExportClick},
        {"ButtonOptions", "Options", imgOptions, &TFormMain::MenuSettingsClick},
    };
    const auto setUp = [this](toolbars::TKitCustomToolBarButton* button, const char* hint, int image,
                              TCommand command) {
        button->setToolTip(ToQString(hint));
        button->SetImageIndex(image);
        Connect(button, &TControl::OnClick, this, command);
        return button;
    };
    for (const auto& row : kButtons) {
        if (!row.Name) {
            new toolbars::TKitToolBarSeparator(&bar);
            continue;
        }
        QWidget* button =
            setUp(Named<toolbars::TKitToolBarButton>(row.Name, &bar), row.Hint, row.Image, row.Command);
        if (row.NeedsBook)
            documentButtons_.push_back(button);
    }
    setUp(Named<toolbars::TKitToolBarMenuButton>("ButtonHelp", &bar), "Short help", imgHelpButton,
          &TFormMain::Shorthelp1Click);
}

} // namespace pelmora
