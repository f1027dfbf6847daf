#pragma once

#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "kit/toolbars/toolbar/Watched.h"

namespace pelmora::toolbars {

/// The open menu of a menu button: its `DropDownMenu`, or a popup that borrows the sub-items of its menu item
/// until it closes.
class TMenuDropDown : public QObject {
public:
    /// `closed` runs when the menu has closed, before a chosen item does. Its button may be gone.
    TMenuDropDown(TKitCustomToolBar& toolBar, std::function<void(TKitCustomToolBarButton*)> closed);

    /// Returns at once; false when the button has nothing to show.
    bool Open(TKitCustomToolBarButton& button);
    void Close();
    /// Null unless a menu is open.
    menus::TKitPopupMenu* Popup() const { return popup_.Get(); }
    TKitCustomToolBarButton* Button() const { return button_.Get(); }

private:
    menus::TKitPopupMenu& BorrowItems(TMenuItem& item);
    void RestoreMenuItems();
    QPoint Place(const TKitCustomToolBarButton& button, QSize menu) const;
    void Finish();

    TKitCustomToolBar& toolBar_;
    std::function<void(TKitCustomToolBarButton*)> closed_;
    TWatched<menus::TKitPopupMenu> popup_;
    TWatched<TKitCustomToolBarButton> button_;
    TWatched<TMenuItem> lender_;
    QPointer<menus::TKitPopupMenu> ownPopup_;
};

} // namespace pelmora::toolbars
