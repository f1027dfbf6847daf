#pragma once

#include "app/Themes.h"
#include "app/dialogs/SettingsCommand.h"
#include "platform/ui/Font.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace pelmora {

namespace pages {
class TKitScrollBox;
class TKitTabSheet;
} // namespace pages
namespace toolbars {
class TKitToolBar;
}

class TAttributeBoxes;
class TCategory;
class TControl;
class TEntity;
class TFormSearch;
class TImageList;
class TItemListBox;
class TMenuItem;
class TMVMemo;
class TPopupMenu;
class TStatusBar;
class TTrayIcon;
class TZirozuzOvez;
class TZTTaskbarIcon;
class TZTTextFile;

/// The main window: the tabs, the item list and the value boxes of the document, and all commands.
/// What is typed stays in the boxes until `CommitEdits` writes it to the item they were filled from; every
/// command that reads or changes the book commits first.
class TFormMain : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(bool AttributeBoxes_dirty MEMBER attributeBoxesDirty_)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)

public:
    /// Both must outlive the window. The preferences are read, and a book is opened, when it is first shown.
    TFormMain(TZirozuzOvez& book, TZTTaskbarIcon& taskbar);
    ~TFormMain() override;

    void setVisible(bool visible) override;

    /// An empty name asks for one. False when the user backs out; throws when the file is missing or
    /// unreadable, or the login fails. In all these cases the open book stays, with its edits.
    bool OpenFile(std::filesystem::path name);
    void SaveFile();
    /// False when the user cancels.
    bool AskSaveChanges(const QString& prompt);

    void RebuildFromDocument();
    void CommitEdits();
    /// Null when the book has no visible category.
    TCategory* CurrentCategory() const;
    TEntity* SelectedEntity() const;
    void ActivateCategoryTab(const TCategory& category);
    void ApplyTheme(int code, bool setThemeBox);

    /// Ends the session with nobody there to answer: what stands open is closed as by Escape, then the
    /// unsaved book is saved without a question (a locked one stays locked) and the preferences are
    /// written. With `quit` the window then closes (OnClose); without, the program goes on. A call that
    /// comes while another waits for a dialog to close joins it.
    void EndSession(bool quit);
    /// Saves and writes the preferences as EndSession does, at once and touching no window system, so that
    /// it serves a display that is gone too. Nothing happens once the window has closed or ended.
    void EndWithoutAsking();
    /// False when the last session end could not save the book or write the preferences.
    bool SessionEndedCleanly() const { return sessionEndedCleanly_; }

Q_SIGNALS:
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using TCommand = void (TFormMain::*)();
    struct TMenuRow;
    enum TStatusPanel { stActivity, stFileName, stProtection };

    // FMain.cpp: the life of the window.
    void FormShow();
    void FinishFirstShow();
    bool FormCloseQuery();
    void FormClose();
    void LoadWindowSettings();
    void SaveWindowSettings();

    // FMainSession.cpp: the end of a session that nobody answers for.
    void ContinueEndSession();
    /// False when something could not be saved; what failed is told on the standard error.
    bool SaveUnattended();
    void SaveKeepingChangedFile();

    // FMainChrome.cpp: the fixed controls and their colours.
    void CreateStylers();
    void CreateMainPanel(TControl& client);
    void CreatePageControl();
    void CreateValueArea();
    void CreateStatusBar(TControl& client);
    void ComboThemeChange(int index);

    // FMainToolBars.cpp
    void CreateToolBars(TControl& client);
    void CreateButtons(toolbars::TKitToolBar& bar);

    // FMainMenus.cpp
    void CreateMenus();
    void CreateFileMenu();
    void CreateItemsMenu();
    void CreateSettingsMenus();
    void CreateHelpMenus();
    void CreatePopupMenus();
    void AddMenuItems(TMenuItem& parent, std::initializer_list<TMenuRow> rows);
    TMenuItem& MenuItem(const char* name) const;
    void EnableDocumentCommands(bool enable);
    void MenuItemsClick();
    void AddCategoryMenuItems(const TCategory& category);
    void ClearCategoryMenuItems();
    /// The menus that have an item for each category, in the order of their table.
    TMenuItem& CategoryMenu(std::size_t index);
    void MenuIMEModeClick(int mode);
    void ApplyImeMode(int mode);

    // FMainView.cpp: tabs, list and boxes.
    void ClearDynamicTabs();
    pages::TKitTabSheet* AddCategoryTab(const TCategory& category, bool first);
    pages::TKitTabSheet* AddTabSheet();
    void ActivatePage(int index);
    bool PageControlChanging();
    void PageControlChange();
    void MoveListToActivePage();
    void FillItemList();
    TFont DisplayFont() const;
    void TimerListTimer();
    void ShowSelectedItem();
    void ShowEntityInEdits(TEntity* item);
    /// The boxes stay, empty and clean.
    void ClearAttributeBoxes();
    void EditChange();
    void EditEnter();
    void EditExit();
    void MemoDblClick(TMVMemo* memo);
    void UpdateCaption();

    // FMainFile.cpp
    void OpenStartupFile();
    bool LoginToFile(const TZTTextFile& file, bool& cancelled);
    void LoadFile(TZTTextFile& file);
    bool AskReplaceChangedFile(const std::filesystem::path& file);
    void SaveUnderNewName(const QString& title);
    void AddToReopenList(const std::string& name);
    void RemoveFromReopenList(const std::string& name);
    /// -1 when the list does not name the file.
    int IndexOfReopenFile(const std::string& name) const;
    void ReopenListToSettings(std::vector<std::string>& list) const;
    void ReopenListFromSettings(const std::vector<std::string>& list);
    void RebuildReopenMenu();
    void MenuOpenClick();
    void MenuFileNewClick();
    void MenuSaveAsClick();
    void MenuBackupClick();
    void MenuFilePropertiesClick();

    // FMainDialogs.cpp: the commands that are whole windows of their own.
    void MenuPasswordClick();
    void MenuImportClick();
    void MenuExportClick();
    void MenuPrint2Click();
    void ShowSettingsDialog(TSettingsPage page);
    void MenuSettingsClick() { ShowSettingsDialog(spLastUsed); }
    void Defineattributes1Click() { ShowSettingsDialog(spAttributes); }
    void Definecategories1Click() { ShowSettingsDialog(spCategories); }
    void Font1Click() { ShowSettingsDialog(spDisplay); }
    void About1Click();
    void Objinsp11Click();
    void Objinsp21Click();

    // FMainItems.cpp
    void NewItem();
    TEntity& AddItemToCurrentCategory();
    void DeleteSelectedItems();
    /// Tells the user when nothing is selected.
    std::vector<TEntity*> SelectionOrComplaint();
    void MoveCopySelectedItems(std::string_view category, bool copy, bool duplicate);
    void CopyItemsToClipboard(bool replace);
    void MenuCopyToClipboardClick() { CopyItemsToClipboard(true); }
    void MenuAddToClipboardClick() { CopyItemsToClipboard(false); }
    void MenuDuplicateClick();
    void SelectAllitems1Click();
    void MenuSearchClick();
    void MenuItemPropertiesClick();
    void Inserttestitems1Click();

    // FMainDesktop.cpp: status bar, notification area and help.
    void TimerTimer();
    void StatusBarResize();
    void CreateTrayIcon();
    void Minimizetotray1Click();
    void GoToTray();
    void LeaveTray();
    void Restore1Click();
    void Maximize1Click();
    void RestoreWindow();
    void MaximizeWindow();
    void Exit1Click() { close(); }
    void Shorthelp1Click();
    void Readmetxt1Click();
    void Manual1Click();
    void Onlinemanual1Click();
    void Pelmorahomepage1Click();
    void Pelmorasupport1Click();

    TZirozuzOvez& book_;
    TZTTaskbarIcon& taskbar_;

    TImageList* images_ = nullptr;
    TThemedControls chrome_;
    QComboBox* comboTheme_ = nullptr;
    std::vector<QWidget*> documentButtons_;
    TItemListBox* listBox_ = nullptr;
    pages::TKitScrollBox* scrollBox_ = nullptr;
    std::unique_ptr<TAttributeBoxes> boxes_;
    TStatusBar* statusBar_ = nullptr;
    TPopupMenu* popupMenuListbox_ = nullptr;
    TPopupMenu* popupMenuTray_ = nullptr;
    std::array<TMenuItem*, 4> categoryMenus_ = {};
    TTrayIcon* trayIcon_ = nullptr;
    TFormSearch* formSearch_ = nullptr;
    QTimer timerList_;
    QTimer timerStatus_;
    /// The files of the reopen menu, the latest first.
    std::vector<std::string> reopenFiles_;

    /// The item that the boxes were filled from. It is reset before any item is deleted.
    TEntity* shownEntity_ = nullptr;
    bool attributeBoxesDirty_ = false;
    bool formShowDone_ = false;
    /// The window has closed, or the session has ended: nothing is saved any more.
    bool ended_ = false;
    bool endPending_ = false;
    bool endQuits_ = false;
    int endTries_ = 0;
    bool sessionEndedCleanly_ = true;
};

} // namespace pelmora
