#include "kit/toolbars/toolbar/ToolBarDrag.h"

#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QMouseEvent>

namespace pelmora::toolbars {

namespace {

constexpr int kUndockDistance = 26;
constexpr int kDockZoneDepth = 15;

/// The panel, grown into its form.
TRect DockZone(const TKitDockPanel& panel)
{
    TRect zone = ScreenRect(panel, panel.ClientRect());
    switch (panel.Align()) {
    case daLeft: zone.Right += kDockZoneDepth; break;
    case daTop: zone.Bottom += kDockZoneDepth; break;
    case daRight: zone.Left -= kDockZoneDepth; break;
    case daBottom: zone.Top -= kDockZoneDepth; break;
    }
    return zone;
}

} // namespace

void TToolBarDrag::Start(QPoint grab)
{
    grab_ = grab;
    running_ = true;
    QWidget* form = toolBar_.OwnerForm();
    grabber_ = form && form->isVisible() ? form : toolBar_.window();
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    grabber_->grabMouse();
    qApp->installEventFilter(this);
}

void TToolBarDrag::StopDragging()
{
    if (!std::exchange(running_, false))
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (grabber_)
        grabber_->releaseMouse();
}

bool TToolBarDrag::eventFilter(QObject* target, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse || !target->isWidgetType())
        return false;
    // A popup or a dialog that opens meanwhile takes the mouse, and the release with it.
    const bool lost = QApplication::activePopupWidget() || QWidget::mouseGrabber() != grabber_;
    if (lost || !mouse->buttons().testFlag(Qt::LeftButton))
        StopDragging();
    else if (event->type() == QEvent::MouseMove)
        Guard([&] { DragMoveToolBar(mouse->globalPosition().toPoint()); });
    return !lost;
}

void TToolBarDrag::DragMoveToolBar(QPoint screenPoint)
{
    if (toolBar_.State() == tsFloating) {
        toolBar_.parentWidget()->move(screenPoint - grab_ - toolBar_.pos());
    } else {
        const TKitDockPanel* panel = toolBar_.DockPanel();
        if (!panel || !MoveInDock(*panel, toolBar_.mapFromGlobal(screenPoint)) || !toolBar_.AllowFloating())
            return;
    }

    if (TKitDockPanel* panel = DockPanelAt(screenPoint)) {
        grab_.setX(1);
        toolBar_.SetParent(panel);
    } else {
        toolBar_.FloatToolBar(screenPoint);
    }
}

bool TToolBarDrag::MoveInDock(const TKitDockPanel& panel, QPoint position)
{
    const TAxis axis = panel.Axis();
    const TRect before = axis.Turn(toolBar_.BoundsRect());
    const int row = toolBar_.RowIndex();
    const int along = axis.Along(position);
    const int across = axis.Across(position);
    const int asked = before.Left + along - axis.Along(grab_);
    const int excess = across - std::clamp(across, 0, before.Height());
    SetBoundsOf(toolBar_, axis.Turn(before.Offset(asked - before.Left, excess)));

    const TRect after = axis.Turn(toolBar_.BoundsRect());
    const int reach = after.Top + across;
    if (excess != 0 && toolBar_.RowIndex() == row &&
        (reach > axis.Thickness(panel.size()) + kUndockDistance || reach < -kUndockDistance))
        return true;
    const int back = axis.Horizontal ? before.Left + along : asked;
    return after.Left != asked &&
           (asked > std::max(after.Width(), axis.Length(panel.size()) + kUndockDistance) ||
            back < -kUndockDistance);
}

TKitDockPanel* TToolBarDrag::DockPanelAt(QPoint screenPoint) const
{
    const QWidget* form = toolBar_.OwnerForm();
    for (TKitDockPanel* panel : form ? form->findChildren<TKitDockPanel*>() : QList<TKitDockPanel*>()) {
        if (panel->window() == form && panel->isVisible() && panel != toolBar_.parent() &&
            toolBar_.CanDockTo(*panel) && DockZone(*panel).Contains(screenPoint))
            return panel;
    }
    return nullptr;
}

} // namespace pelmora::toolbars
