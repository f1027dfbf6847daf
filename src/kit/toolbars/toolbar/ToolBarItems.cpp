#include "kit/toolbars/toolbar/ToolBarItems.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <vector>

namespace pelmora::toolbars {

TToolBarItems::~TToolBarItems()
{
    for (TKitCustomToolBarControl* control : OfType<TKitCustomToolBarControl>())
        control->toolBar_ = nullptr;
}

QWidgetList TToolBarItems::Visible() const
{
    QWidgetList visible = items_;
    visible.removeIf([](const QWidget* control) { return !IsShownWithParent(*control); });
    return visible;
}

void TToolBarItems::AdoptChildren()
{
    for (QWidget* child : ChildControls(toolBar_))
        if (!items_.contains(child))
            Add(*child);
}

void TToolBarItems::OrderByPositions()
{
    AdoptChildren();
    for (const QWidget* control : items_)
        NoteGivenPosition(*control);
    const TAxis axis = toolBar_.Axis();
    // Where the toolbar does not show a control, the control's position says nothing: it keeps its place
    // after the one before it.
    std::vector<std::pair<int, QWidget*>> keyed;
    int key = std::numeric_limits<int>::min();
    for (QWidget* control : items_) {
        if (given_.contains(control))
            key = axis.Along(given_.value(control));
        else if (control->parentWidget() == &toolBar_ && IsShownWithParent(*control) && !IsHidden(control))
            key = axis.Along(control->pos());
        keyed.emplace_back(key, control);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<int, QWidget*>::first);
    items_.clear();
    for (const auto& [position, control] : keyed)
        items_ << control;
    given_.clear();
    placed_.clear();
}

void TToolBarItems::Place(QWidget& control, QPoint position)
{
    NoteGivenPosition(control);
    control.move(position);
    if (!toolBar_.IsLoaded())
        placed_.insert(&control, control.pos());
}

void TToolBarItems::NoteGivenPosition(const QWidget& control)
{
    if (toolBar_.IsLoaded())
        return;
    // A control that is just made stands at a side of the toolbar, which tells nothing.
    const QPoint position = control.pos();
    if (placed_.contains(&control) ? placed_.value(&control) != position
                                   : position.x() != 0 && position.y() != 0)
        given_.insert(&control, position);
}

void TToolBarItems::Add(QWidget& control)
{
    items_.insert(InsertIndex(control), &control);
    priority_ << &control;
    if (auto* own = qobject_cast<TKitCustomToolBarControl*>(&control)) {
        own->SetPosition(toolBar_.DockAlign());
        own->toolBar_ = &toolBar_;
        own->AdjustSize();
    }
    toolBar_.ApplyStylerTo(control);
    if (toolBar_.isVisible() && IsShownWithParent(control))
        control.show();
    control.installEventFilter(this);
    connect(&control, &QObject::destroyed, this, [this, gone = &control] { Remove(gone); });
    toolBar_.ControlsChanged();
}

int TToolBarItems::InsertIndex(const QWidget& control) const
{
    if (control.x() == 0 || control.y() == 0)
        return items_.Count();
    const TAxis axis = toolBar_.Axis();
    const auto next = std::ranges::find_if(
        items_, [&](const QWidget* item) { return axis.Along(item->pos()) >= axis.Along(control.pos()); });
    return static_cast<int>(next - items_.begin());
}

void TToolBarItems::Remove(QWidget* control)
{
    if (!items_.removeOne(control))
        return;
    priority_.removeOne(control);
    hidden_.removeOne(control);
    given_.remove(control);
    placed_.remove(control);
    control->removeEventFilter(this);
    control->disconnect(this);
    if (auto* own = qobject_cast<TKitCustomToolBarControl*>(control))
        own->toolBar_ = nullptr;
    if (auto* button = qobject_cast<TKitCustomToolBarButton*>(control))
        button->SetToolBarHot(false);
    toolBar_.ControlsChanged();
}

void TToolBarItems::Rehouse(QWidget& control, QWidget& parent)
{
    const QScopedValueRollback rehousing(rehousing_, true);
    Reparent(control, &parent);
}

bool TToolBarItems::eventFilter(QObject* target, QEvent* event)
{
    if (rehousing_)
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        if (target->parent() != &toolBar_)
            Remove(static_cast<QWidget*>(target));
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (target->parent() == &toolBar_)
            toolBar_.ControlsChanged();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent: toolBar_.ControlsChanged(); break;
    default: break;
    }
    return false;
}

void TToolBarItems::Reflow(int room)
{
    TOverflow overflow = Overflow();
    overflow.Reflow(room);
    Apply(overflow);
}

void TToolBarItems::Promote(QWidget* control)
{
    TOverflow overflow = Overflow();
    overflow.Promote(static_cast<int>(items_.indexOf(control)));
    Apply(overflow);
}

TOverflow TToolBarItems::Overflow() const
{
    TOverflow overflow;
    for (const QWidget* control : items_)
        overflow.Items.push_back(
            {toolBar_.Axis().Length(control->size()), IsSeparator(control), IsShownWithParent(*control)});
    for (const QWidget* control : priority_)
        overflow.Priority.push_back(static_cast<int>(items_.indexOf(control)));
    for (const QWidget* control : hidden_)
        overflow.Hidden.push_back(static_cast<int>(items_.indexOf(control)));
    return overflow;
}

void TToolBarItems::Apply(const TOverflow& overflow)
{
    priority_.clear();
    hidden_.clear();
    for (const int index : overflow.Priority)
        priority_ << items_.GetItems(index);
    for (const int index : overflow.Hidden)
        hidden_ << items_.GetItems(index);
}

} // namespace pelmora::toolbars
