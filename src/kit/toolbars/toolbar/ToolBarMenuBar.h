#pragma once

#include "kit/toolbars/toolbar/MenuBarButtons.h"
#include "kit/toolbars/toolbar/MenuDropDown.h"

class QKeyEvent;
class QMouseEvent;

namespace pelmora::toolbars {

/// Lets a toolbar act as a menu bar: hot keys, the keyboard's menu mode, and moving an open menu between the
/// menu buttons. Nothing here waits in an event loop of its own. It watches the application's input only
/// while the toolbar has a menu, has one open, or is in menu mode.
class TToolBarMenuBar : public QObject {
public:
    explicit TToolBarMenuBar(TKitCustomToolBar& toolBar);

    TMenuBarButtons& Buttons() { return buttons_; }
    void SetMenu(TMainMenu* menu);
    /// Closes an open menu and ends menu mode.
    void Abandon();

    /// Runs the button's menu item and opens what it has to show; false when it shows nothing.
    bool ShowMenuDropDown(TKitCustomToolBarButton& button);
    /// Null unless a menu is open.
    menus::TKitPopupMenu* OpenMenu() const { return dropDown_.Popup(); }

    bool MenuMode() const { return menuMode_; }
    /// Enters menu mode, opening the button's menu or, without one, selecting the first menu button. In menu
    /// mode already, it opens the button's menu and answers true, or without a button answers false.
    /// Otherwise it answers whether Return has ever chosen in an open menu: the mode goes on after it
    /// returns.
    bool EnterMenuLoop(TKitCustomToolBarButton* button);
    void ExitMenuMode();

    TKitCustomToolBarButton* SelectedButton() const { return selected_; }
    void SelectMenuButton(TKitCustomToolBarButton* button);
    /// Selects the menu button of that number among those that can be used; a negative number selects none.
    /// False when there is no such button, and then nothing changes.
    bool SelectMenuButtonIndex(int index);
    /// For a button whose hot flag has been written.
    void MenuButtonSelected(TKitCustomToolBarButton& button);

    /// Clicks the button with this hot key, or opens its menu; false when there is none.
    bool DialogChar(QChar key);
    bool IsShortCut(const QKeySequence& keys) const;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    TKitCustomToolBarButton* FindAccelButton(QChar key) const;
    bool IsEligible(const TKitCustomToolBarButton* button) const;
    /// The next menu button that can be used, round the ends; without `from`, the first.
    TKitCustomToolBarButton* FindNextMenuButton(const TKitCustomToolBarButton* from, bool forward) const;
    TKitCustomToolBarButton* MenuButtonAt(QPoint screenPoint) const;
    void SwitchMenu(TKitCustomToolBarButton* button, bool fromMouse);
    void InitMenuLoop(TKitCustomToolBarButton* button);
    void MenuClosed(TKitCustomToolBarButton* button);
    void UpdateHook();

    /// These answer whether the event is used up.
    bool FilterKey(QWidget& target, QKeyEvent& event);
    bool KeyOnForm(const QWidget& target, QKeyEvent& event);
    void KeyOnBar(const QKeyEvent& event);
    bool KeyInMenu(const QMenu& menu, const QKeyEvent& event);
    bool FilterMouse(const QMouseEvent& event);

    TKitCustomToolBar& toolBar_;
    TMenuBarButtons buttons_;
    TMenuDropDown dropDown_;
    QPointer<TKitCustomToolBarButton> selected_;
    QPoint lastMouse_;
    bool menuMode_ = false;
    /// Alt is down and nothing else has happened since.
    bool altAlone_ = false;
    /// The open menu is closing by Escape or for another, so that menu mode goes on.
    bool escaping_ = false;
    bool switching_ = false;
    /// Return has chosen in an open menu.
    bool enterPressed_ = false;
};

} // namespace pelmora::toolbars
