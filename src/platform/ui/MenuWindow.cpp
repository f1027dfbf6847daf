#include "platform/ui/MenuWindow.h"

#include "platform/ui/Menus.h"

#include <QPaintEvent>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>

namespace pelmora {

namespace {

/// The visible items, less the separators that would stand first, last or after another.
std::vector<TMenuItem*> ShownItems(const TMenuItem& parent)
{
    std::vector<TMenuItem*> shown;
    for (TMenuItem* item : parent.Children()) {
        if (item->isVisible() && !(item->IsLine() && (shown.empty() || shown.back()->IsLine())))
            shown.push_back(item);
    }
    if (!shown.empty() && shown.back()->IsLine())
        shown.pop_back();
    return shown;
}

} // namespace

void TMenuWindow::Present(TMenuItem& parent)
{
    parent_ = &parent;
    connect(this, &QMenu::aboutToShow, this, [this] {
        Opening();
        parent_->FillWindow();
        Arrange();
    });
}

void TMenuWindow::Opening()
{
    Q_EMIT parent_->OnClick(parent_);
}

IMenuPainter* TMenuWindow::Painter() const
{
    const TMenu* menu = parent_ ? parent_->GetParentMenu() : nullptr;
    return menu ? menu->Painter() : nullptr;
}

void TMenuWindow::Arrange()
{
    if (!parent_)
        return;
    slots_.clear();
    hasColumns_ = false;
    IMenuPainter* painter = Painter();
    setSeparatorsCollapsible(!painter);
    if (painter) {
        MeasureItems(*painter);
    } else {
        setMinimumWidth(0);
        TakeIcons();
    }
    RestyleMenu(*this, painter);
}

// Qt starts a column only when the screen's height is used up, and widens every column to the least width.
void TMenuWindow::MeasureItems(IMenuPainter& painter)
{
    const int columnHeight = screen()->availableGeometry().height() - 2 * kMenuFrameWidth;
    int widest = 0;
    int used = 0;
    TSlot* above = nullptr;
    for (const TMenuItem* item : ShownItems(*parent_)) {
        const QSize size = MeasureMenuItem(painter, *item);
        if (above && (item->Break != mbNone || used + size.height() > columnHeight)) {
            above->Filler = std::max(0, columnHeight - std::exchange(used, 0));
            hasColumns_ = true;
        }
        above = &(slots_[item] = {size.height(), 0});
        used += size.height();
        widest = std::max(widest, size.width());
    }
    setMinimumWidth(widest + 2 * kMenuFrameWidth);
}

void TMenuWindow::TakeIcons()
{
    for (TMenuItem* item : parent_->Children()) {
        const TImageList* images = item->GetImageList();
        const QIcon icon = images ? images->Icon(item->ImageIndex()) : QIcon();
        item->setIcon(icon.isNull() ? QIcon(QPixmap::fromImage(TransparentImage(item->Bitmap))) : icon);
    }
}

TMenuWindow::TSlot TMenuWindow::SlotOf(const QAction* action) const
{
    const auto found = slots_.find(action);
    return found == slots_.end() ? TSlot() : found->second;
}

TRect TMenuWindow::ItemRect(const TMenuItem& item) const
{
    TRect rect = FromQRect(actionGeometry(const_cast<TMenuItem*>(&item)));
    rect.Bottom -= SlotOf(&item).Filler;
    return rect;
}

TRect TMenuWindow::ItemsArea() const
{
    QRect area;
    for (const TMenuItem* item : parent_->Children())
        area |= ItemRect(*item).ToQRect();
    return FromQRect(area);
}

QSize TMenuWindow::sizeHint() const
{
    const QSize size = QMenu::sizeHint();
    return hasColumns_ ? QSize(size.width(), ItemsArea().Bottom + kMenuFrameWidth) : size;
}

std::optional<QRect> TMenuWindow::ParentItemRect() const
{
    for (const QObject* object : parent_->associatedObjects()) {
        const auto* bar = qobject_cast<const QMenuBar*>(object);
        if (bar && bar->isVisible() && bar->activeAction() == parent_)
            return bar->actionGeometry(parent_).translated(bar->mapToGlobal(QPoint()));
        const auto* popup = qobject_cast<const QMenu*>(object);
        if (popup && popup->isVisible())
            return popup->actionGeometry(parent_).translated(popup->mapToGlobal(QPoint()));
    }
    return std::nullopt;
}

// Qt sends a popup with several columns to the top of the screen.
QPoint TMenuWindow::Placement(QPoint proposed) const
{
    const std::optional<QRect> item = ParentItemRect();
    if (!item || !Painter())
        return proposed;
    if (!parent_->IsBarItem())
        return {proposed.x(), item->top() - kMenuFrameWidth};
    // The frame lies over the bar item's last row, so that the two outlines join.
    return hasColumns_ || proposed.y() == item->bottom() + 1 ? QPoint(proposed.x(), item->bottom())
                                                             : proposed;
}

void TMenuWindow::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    const QPoint wanted = parent_ ? Placement(pos()) : pos();
    if (wanted == pos())
        return;
    const TRect room = FromQRect(screen()->availableGeometry());
    move(std::max(room.Left, std::min(wanted.x(), room.Right - width())),
         std::max(room.Top, std::min(wanted.y(), room.Bottom - height())));
}

bool TMenuWindow::IsOverFiller(QPoint position) const
{
    const auto* item = qobject_cast<const TMenuItem*>(actionAt(position));
    return item && !ItemRect(*item).Contains(position);
}

bool TMenuWindow::event(QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!hasColumns_ || !mouse || !IsOverFiller(mouse->position().toPoint()))
        return QMenu::event(event);
    if (activeAction() && !activeAction()->menu())
        setActiveAction(nullptr);
    return true;
}

void TMenuWindow::actionEvent(QActionEvent* event)
{
    QMenu::actionEvent(event);
    if (isVisible() && Painter())
        Arrange();
}

void TMenuWindow::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    const auto* item = qobject_cast<const TMenuItem*>(action);
    if (Painter()) {
        const TSlot slot = SlotOf(action);
        option->rect = QRect(0, 0, 1, slot.Height + slot.Filler);
    } else if (item) {
        if (item->RadioItem && item->Checked())
            option->checkType = QStyleOptionMenuItem::Exclusive;
        if (item->Default && option->menuItemType == QStyleOptionMenuItem::Normal)
            option->menuItemType = QStyleOptionMenuItem::DefaultItem;
    }
}

void TMenuWindow::paintEvent(QPaintEvent* event)
{
    IMenuPainter* painter = Painter();
    if (!painter) {
        QMenu::paintEvent(event);
        return;
    }
    TCanvas canvas(*this);
    const std::optional<QRect> above = parent_->IsBarItem() ? ParentItemRect() : std::nullopt;
    const bool hangs = above && above->bottom() == y();
    canvas.FillRect(FromQRect(rect()), clMenu);
    painter->DrawPopup(canvas, FromQRect(rect()), hangs ? FromQRect(above->translated(-pos())) : TRect());

    const TRect area = ItemsArea();
    for (const TMenuItem* item : ShownItems(*parent_)) {
        const TRect box = ItemRect(*item);
        if (!box.IsEmpty())
            DrawMenuItem(*painter, *item, canvas, box, area,
                         item == activeAction() ? odSelected : TOwnerDrawState());
        if (item->Break == mbBarBreak && box.Left > area.Left)
            canvas.FillRect({box.Left - 1, area.Top, box.Left, area.Bottom}, clBtnShadow);
    }
}

} // namespace pelmora
