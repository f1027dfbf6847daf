#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/controls/ItemListBox.h"
#include "app/images/Images.h"
#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

namespace pelmora {

/// One item of a menu. An empty row is a separator.
struct TFormMain::TMenuRow {
    const char* Name = "";
    const char* Caption = "-";
    TCommand Command = nullptr;
    int Image = -1;
    const char* ShortCut = "";
    int Tag = 0;
    const char* Hint = "";
};

namespace {

constexpr int kNoImage = -1;
/// The tag of an item that needs no open book, or that no rebuild removes.
constexpr int kPermanent = 1;

constexpr struct {
    const char* Name;
    const char* Caption;
    int Mode;
    Qt::InputMethodHint Hint = Qt::ImhNone;
} kImeModes[] = {
    {"MenuIMEModeAutomatic", "&Automatic", TZirozuzOvez::kDefaultImeMode},
    {"MenuIMEModeSingleAlpha", "Single-width alpha", 4, Qt::ImhPreferLatin},
    {"MenuIMEModeDoubleAlpha", "Double-width alpha", 5, Qt::ImhPreferLatin},
    {"MenuIMEModeHiragana", "Hiragana", 6},
    {"MenuIMEModeSingleKatakana", "Single-width Katakana", 7},
    {"MenuIMEModeDoubleKatakana", "Double-width Katakana", 8},
    {"MenuIMEModeDoubleChinese", "Double-width Chinese", 9},
    {"MenuIMEModeSingleHanguel", "Single-width Hanguel", 10},
    {"MenuIMEModeDoubleHanguel", "Double-width Hanguel", 11},
};

/// The sub-menus that have an item for each category.
constexpr struct {
    const char* Parent;
    const char* Prefix;
    int Image;
    bool Copy;
} kCategoryMenus[] = {
    {"MenuMoveTo", "DynMenuItemMove_", imgMoveToCategory, false},
    {"MenuCopyTo", "DynMenuItemCopy_", imgCopyToCategory, true},
    {"PopupMenuCopyTo", "DynPopupMenuItemCopy_", kNoImage, true},
    {"PopupMenuMoveTo", "DynPopupMenuItemMove_", kNoImage, false},
};

} // namespace

void TFormMain::CreateMenus()
{
    chrome_.MainMenu = Named<menus::TKitMainMenu>("MainMenu1", this);
    chrome_.MainMenu->SetImages(images_);
    chrome_.MainMenu->SetMenuStyler(chrome_.MenuFantasyStyler);
    setMenuBar(chrome_.MainMenu);
    AddMenuItems(chrome_.MainMenu->Items(), {
                                                {"MenuFile", "&File"},
                                                {"MenuItems", "&Items", &TFormMain::MenuItemsClick},
                                                {"MenuDefine", "&Define"},
                                                {"MenuOptions", "&Options"},
                                                {"MenuHelp", "&Help"},
                                                {"est1", "Test"},
                                            });
    CreateFileMenu();
    CreateItemsMenu();
    CreateSettingsMenus();
    CreateHelpMenus();
    CreatePopupMenus();
    for (std::size_t index = 0; index < std::size(kCategoryMenus); ++index)
        CategoryMenu(index).FillWhenShown = true;
}

void TFormMain::CreateFileMenu()
{
    AddMenuItems(MenuItem("MenuFile"),
                 {
                     {"MenuFileNew", "&New", &TFormMain::MenuFileNewClick, imgNew, "", kPermanent},
                     {},
                     {"MenuOpen", "&Open...", &TFormMain::MenuOpenClick, imgOpen, "", kPermanent},
                     {"MenuReopen", "&Reopen", nullptr, kNoImage, "", kPermanent},
                     {},
                     {"MenuSave", "&Save", &TFormMain::SaveFile, imgSave, "Ctrl+S"},
                     {"MenuSaveAs", "Save &as...", &TFormMain::MenuSaveAsClick},
                     {},
                     {"MenuImport", "&Import...", &TFormMain::MenuImportClick, imgImport},
                     {"MenuExport", "&Export...", &TFormMain::MenuExportClick, imgExport},
                     {},
                     {"MenuPrint2", "Print...", &TFormMain::MenuPrint2Click, imgPrint},
                     {"MenuBackup", "&Backup to...", &TFormMain::MenuBackupClick},
                     {},
                     {"MenuPassword", "Set &Password", &TFormMain::MenuPasswordClick, imgPassword},
                     {"MenuFileProperties", "&File properties", &TFormMain::MenuFilePropertiesClick,
                      imgFileProperties},
                     {},
                     {"Minimizetotray1", "&Minimize to tray", &TFormMain::Minimizetotray1Click, kNoImage,
                      "Ctrl+M", kPermanent},
                     {},
                     {"Exit1", "E&xit", &TFormMain::Exit1Click, kNoImage, "", kPermanent},
                 });
}

void TFormMain::CreateItemsMenu()
{
    AddMenuItems(
        MenuItem("MenuItems"),
        {
            {"MenuNewItem", "&New item", &TFormMain::NewItem, imgNewItem, "Ctrl+Ins"},
            {},
            {"MenuDeleteItems", "&Delete selected items", &TFormMain::DeleteSelectedItems, imgDelete,
             "Ctrl+Del"},
            {"MenuMoveTo", "&Move selected items to", nullptr, imgMove},
            {"MenuCopyTo", "C&opy selected items to", nullptr, imgCopy},
            {},
            {"MenuDuplicate", "&Duplicate selected items", &TFormMain::MenuDuplicateClick, imgDuplicate},
            {},
            {"SelectAllitems1", "Select A&ll", &TFormMain::SelectAllitems1Click, kNoImage, "Ctrl+A"},
            {},
            {"MenuAddToClipboard", "A&dd to clipboard", &TFormMain::MenuAddToClipboardClick, kNoImage,
             "Ctrl+Shift+D", kPermanent,
             "Adds the items to the clipboard without clearing the original contents"},
            {"MenuCopyToClipboard", "&Copy to clipboard", &TFormMain::MenuCopyToClipboardClick, imgClipboard,
             "Ctrl+Shift+C", kPermanent, "Copies the selected item(s) to the clipboard"},
            {},
            {"MenuItemProperties", "Item &properties", &TFormMain::MenuItemPropertiesClick, imgItemProperties,
             "Ctrl+F2"},
            {},
            {"MenuSearch", "&Search", &TFormMain::MenuSearchClick, imgSearch, "Ctrl+F"},
        });
}

void TFormMain::CreateSettingsMenus()
{
    AddMenuItems(MenuItem("MenuDefine"),
                 {
                     {"Defineattributes1", "&Attributes", &TFormMain::Defineattributes1Click},
                     {"Definecategories1", "&Categories", &TFormMain::Definecategories1Click, imgCategory},
                 });
    AddMenuItems(MenuItem("MenuOptions"),
                 {
                     {"MenuSettings", "&Settings", &TFormMain::MenuSettingsClick, imgOptions},
                     {"Font1", "&Font", &TFormMain::Font1Click},
                     {},
                     {"MenuIMEMode", "&Language Mode"},
                 });
    for (const auto& mode : kImeModes) {
        TMenuItem& item = MenuItem("MenuIMEMode").Add(ToQString(mode.Caption), ToQString(mode.Name));
        item.RadioItem = true;
        Connect(&item, &TMenuItem::OnClick, this, [this, code = mode.Mode] { MenuIMEModeClick(code); });
    }
    MenuItem("MenuIMEModeAutomatic").SetChecked(true);
}

void TFormMain::CreateHelpMenus()
{
    AddMenuItems(
        MenuItem("MenuHelp"),
        {
            {"Manual1", "Manual", &TFormMain::Manual1Click, imgManual},
            {"Onlinemanual1", "Online manual", &TFormMain::Onlinemanual1Click, imgOnlineManual},
            {},
            {"Pelmorahomepage1", "Pelmora home page", &TFormMain::Pelmorahomepage1Click, imgHomePage},
            {"Pelmorasupport1", "Pelmora support", &TFormMain::Pelmorasupport1Click, imgSupport},
            {},
            {"Shorthelp1", "Short &help", &TFormMain::Shorthelp1Click, imgShortHelp, "F1"},
            {"Readmetxt1", "Readme.txt", &TFormMain::Readmetxt1Click},
            {},
            {"About1", "&About", &TFormMain::About1Click, imgAbout},
        });
    AddMenuItems(MenuItem("est1"),
                 {
                     {"Itemasstring1", "Item as string"},
                     {"Form11", "Form1"},
                     {"Objinsp11", "Obj insp1", &TFormMain::Objinsp11Click},
                     {"Objinsp21", "Obj insp2", &TFormMain::Objinsp21Click},
                     {"Inserttestitems1", "Insert test items", &TFormMain::Inserttestitems1Click},
                 });
    MenuItem("Itemasstring1").Add(u"sub"_qs, u"sub1"_qs);
    MenuItem("Readmetxt1").setVisible(false);
    MenuItem("est1").setVisible(false);
}

void TFormMain::CreatePopupMenus()
{
    popupMenuListbox_ = Named<TPopupMenu>("PopupMenuListbox", this);
    Connect(popupMenuListbox_, &TPopupMenu::OnPopup, this, &TFormMain::MenuItemsClick);
    AddMenuItems(popupMenuListbox_->Items(),
                 {
                     {"PopupMenuNewItem", "&New item", &TFormMain::NewItem},
                     {},
                     {"PopupMenuDeleteItems", "&Delete selected items", &TFormMain::DeleteSelectedItems},
                     {"PopupMenuMoveTo", "&Move selected items to"},
                     {"PopupMenuCopyTo", "Copy selected items to"},
                     {},
                     {"PopupMenuDuplicate", "&Duplicate selected items", &TFormMain::MenuDuplicateClick},
                     {},
                     {"PopupMenuSelectAll", "Select &All", &TFormMain::SelectAllitems1Click},
                     {},
                     {"PopupMenuItemProperties", "Item &properties", &TFormMain::MenuItemPropertiesClick},
                 });
    AddMenuItems(MenuItem("PopupMenuCopyTo"),
                 {
                     {"PopupMenuCopyToClipboard", "Clipboard", &TFormMain::MenuCopyToClipboardClick, kNoImage,
                      "", kPermanent},
                 });

    popupMenuTray_ = Named<TPopupMenu>("PopupMenuTray", this);
    AddMenuItems(popupMenuTray_->Items(), {
                                              {"Restore1", "&Restore", &TFormMain::Restore1Click},
                                              {"Maximize1", "&Maximize", &TFormMain::Maximize1Click},
                                              {},
                                              {"Close1", "&Close", &TFormMain::Exit1Click},
                                          });
}

void TFormMain::AddMenuItems(TMenuItem& parent, std::initializer_list<TMenuRow> rows)
{
    for (const TMenuRow& row : rows) {
        TMenuItem& item = parent.Add(ToQString(row.Caption), ToQString(row.Name));
        item.SetImageIndex(row.Image);
        item.setShortcut(ToQString(row.ShortCut));
        item.Tag = row.Tag;
        item.Hint = ToQString(row.Hint);
        if (row.Command)
            Connect(&item, &TMenuItem::OnClick, this, row.Command);
    }
}

TMenuItem& TFormMain::MenuItem(const char* name) const
{
    TMenuItem* item = findChild<TMenuItem*>(ToQString(name));
    if (!item)
        throw Exception("Internal error: no menu item " + std::string(name));
    return *item;
}

void TFormMain::EnableDocumentCommands(bool enable)
{
    for (QWidget* button : documentButtons_)
        button->setEnabled(enable);
    for (const char* name : {"MenuItems", "MenuDefine", "MenuOptions"})
        MenuItem(name).setEnabled(enable);
    for (const TMenuItem* menu : {&MenuItem("MenuFile"), &popupMenuListbox_->Items()})
        for (TMenuItem* item : menu->Children())
            if (item->Tag != kPermanent)
                item->setEnabled(enable);
}

void TFormMain::MenuItemsClick()
{
    const TCategory* category = CurrentCategory();
    const bool enable = !book_.FileName.empty() && !(category && category->IsSearchResults);
    for (const char* name :
         {"MenuNewItem", "MenuDeleteItems", "MenuMoveTo", "MenuDuplicate", "PopupMenuNewItem",
          "PopupMenuDeleteItems", "PopupMenuMoveTo", "PopupMenuDuplicate"})
        MenuItem(name).setEnabled(enable);
}

void TFormMain::AddCategoryMenuItems(const TCategory& category)
{
    const std::string name = NormaliseName(category.Name);
    for (std::size_t index = 0; index < std::size(kCategoryMenus); ++index) {
        const auto& menu = kCategoryMenus[index];
        TMenuItem& item = CategoryMenu(index).Add(EscapeHotkey(ToShownText(category.Caption)),
                                                  ToQString(menu.Prefix + name));
        item.SetImageIndex(menu.Image);
        Connect(&item, &TMenuItem::OnClick, this,
                [this, name, copy = menu.Copy] { MoveCopySelectedItems(name, copy, false); });
    }
}

TMenuItem& TFormMain::CategoryMenu(std::size_t index)
{
    static_assert(std::tuple_size_v<decltype(categoryMenus_)> == std::size(kCategoryMenus));
    // Looked up once: a search by name goes through every item, and there is an item for each category.
    if (!categoryMenus_[index])
        categoryMenus_[index] = &MenuItem(kCategoryMenus[index].Parent);
    return *categoryMenus_[index];
}

void TFormMain::ClearCategoryMenuItems()
{
    for (std::size_t index = 0; index < std::size(kCategoryMenus); ++index)
        CategoryMenu(index).DeleteItems([](const TMenuItem& item) { return item.Tag != kPermanent; });
}

void TFormMain::MenuIMEModeClick(int mode)
{
    // The mode is kept in the book; the menu goes on showing the one it has.
    if (book_.ReadOnly)
        return ApplyImeMode(book_.ImeMode);
    book_.ImeMode = static_cast<std::uint8_t>(mode);
    book_.SetModified();
    ApplyImeMode(mode);
}

void TFormMain::ApplyImeMode(int mode)
{
    constexpr int kModeBits = 0x7F;
    Qt::InputMethodHints hints;
    for (const auto& known : kImeModes) {
        if (known.Mode == (mode & kModeBits)) {
            MenuItem(known.Name).SetChecked(true);
            hints = known.Hint;
        }
    }
    listBox_->setInputMethodHints(hints);
    boxes_->SetInputMethodHints(hints);
}

} // namespace pelmora
