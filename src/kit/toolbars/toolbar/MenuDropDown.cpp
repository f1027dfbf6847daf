#include "kit/toolbars/toolbar/MenuDropDown.h"

#include "kit/toolbars/toolbar/KitToolBar.h"

#include <QApplication>
#include <QKeyEvent>

namespace pelmora::toolbars {

TMenuDropDown::TMenuDropDown(TKitCustomToolBar& toolBar, std::function<void(TKitCustomToolBarButton*)> closed)
    : toolBar_(toolBar), closed_(std::move(closed)), popup_([this] { Finish(); }),
      button_([this] { Close(); }), lender_([this] { Close(); })
{
}

bool TMenuDropDown::Open(TKitCustomToolBarButton& button)
{
    menus::TKitPopupMenu* popup = button.DropDownMenu();
    if (!popup && button.MenuItem())
        popup = &BorrowItems(*button.MenuItem());
    if (!popup || popup->Items().Count() == 0) {
        RestoreMenuItems();
        return false;
    }
    popup_.Set(popup);
    button_.Set(&button);
    popup->PopupComponent = &toolBar_;
    popup->SetMenuStyler(&toolBar_.CurrentStyler().CurrentMenuStyler());
    popup->Arrange();
    connect(popup, &QMenu::aboutToHide, this, &TMenuDropDown::Finish);

    // `OnPopup` may destroy anything.
    const QPointer alive(this);
    popup->popup(Place(button, popup->sizeHint()));
    if (alive && Popup()) {
        QKeyEvent selectFirst(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(popup, &selectFirst);
    }
    return true;
}

menus::TKitPopupMenu& TMenuDropDown::BorrowItems(TMenuItem& item)
{
    if (!ownPopup_)
        ownPopup_ = new menus::TKitPopupMenu(&toolBar_);
    const TMenu* menu = item.GetParentMenu();
    ownPopup_->setLayoutDirection(menu && menu->IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    ownPopup_->SetImages(item.SubMenuImages ? item.SubMenuImages.data() : item.GetImageList());
    lender_.Set(&item);
    item.MoveItemsTo(ownPopup_->Items());
    return *ownPopup_;
}

void TMenuDropDown::RestoreMenuItems()
{
    if (ownPopup_ && lender_.Get())
        ownPopup_->Items().MoveItemsTo(*lender_.Get());
    else if (ownPopup_)
        ownPopup_->Items().Clear();
    lender_.Set(nullptr);
}

QPoint TMenuDropDown::Place(const TKitCustomToolBarButton& button, QSize menu) const
{
    const TRect box = ScreenRect(button, button.ClientRect());
    // Qt takes the point for the top right corner of a menu that reads from right to left.
    const int mirror = Popup()->IsRightToLeft() ? menu.width() : 0;
    if (!toolBar_.Axis().Horizontal)
        return {(toolBar_.DockAlign() == daLeft ? box.Right : box.Left - menu.width()) + mirror, box.Top + 1};
    const bool fitsBelow = box.Bottom + menu.height() <= WorkAreaAt(box.TopLeft()).Bottom;
    return {mirror > 0 ? box.Right : box.Left, fitsBelow ? box.Bottom : box.Top - menu.height()};
}

void TMenuDropDown::Close()
{
    // Sub-menus first: they lie above the menu on Qt's stack of popups.
    while (Popup() && qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        QApplication::activePopupWidget()->hide();
    if (Popup())
        Finish();
}

void TMenuDropDown::Finish()
{
    if (Popup())
        Popup()->disconnect(this);
    popup_.Set(nullptr);
    RestoreMenuItems();
    TKitCustomToolBarButton* button = Button();
    button_.Set(nullptr);
    closed_(button);
}

} // namespace pelmora::toolbars
