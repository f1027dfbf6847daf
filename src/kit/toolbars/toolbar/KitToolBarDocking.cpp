#include "kit/toolbars/toolbar/FloatingWindow.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"
#include "kit/toolbars/toolbar/ToolBarFloater.h"

#include <QScopedValueRollback>

namespace pelmora::toolbars {

void TKitCustomToolBar::SetParent(QWidget* parent)
{
    HideOptionPopup();
    const auto* panel = qobject_cast<const TKitDockPanel*>(parent);
    if (parent == parentWidget() || (panel && panel->Refuses(*this)))
        return;
    {
        const QScopedValueRollback reparenting(reparenting_, true);
        Reparent(*this, parent);
    }
    ParentChanged();
}

void TKitCustomToolBar::ParentChanged()
{
    if (DockPanel())
        DockPanel()->RemoveToolBar(*this);
    auto* panel = qobject_cast<TKitDockPanel*>(parentWidget());
    if (qobject_cast<TFloatingWindow*>(parentWidget())) {
        state_ = tsFloating;
        dockAlign_ = daTop;
        StartAfresh();
        return;
    }

    floater_->ReleaseWindow();
    if (!panel || panel->Refuses(*this)) {
        state_ = tsPlaced;
        lastPlace_ = parentWidget();
        SetParentStyler(false);
        StartAfresh();
        return;
    }
    state_ = tsDocked;
    dockAlign_ = panel->Align();
    FollowDock(panel);
    SetParentStyler(ParentStyler());
    StartAfresh();
    panel->DockToolBar(*this);
    Q_EMIT OnDocked(panel);
}

void TKitCustomToolBar::FollowDock(TKitDockPanel* panel)
{
    if (lastDock_)
        lastDock_->followers_.removeOne(this);
    lastDock_ = panel;
    if (panel) {
        panel->followers_ << this;
        lastPlace_ = panel->window();
    }
}

QWidget* TKitCustomToolBar::OwnerForm() const
{
    const QWidget* place = lastDock_ ? lastDock_ : lastPlace_.data();
    return place ? place->window() : nullptr;
}

int TKitCustomToolBar::RowIndex() const
{
    return DockPanel() ? DockPanel()->Rows().IndexOfToolBar(*this) : -1;
}

bool TKitCustomToolBar::CanDockTo(const TKitDockPanel& panel) const
{
    return DockableTo().testFlag(static_cast<TDockSide>(1 << panel.Align())) && !panel.Refuses(*this);
}

void TKitCustomToolBar::VisibleChanged()
{
    if (reparenting_)
        return;
    if (DockPanel())
        DockPanel()->ToolBarVisibilityChanged(*this);
    floater_->ShowOrHideWindow();
}

void TKitCustomToolBar::FloatToolBar(QPoint screenPosition)
{
    if (state_ == tsFloating)
        return;
    floater_->Float(screenPosition);
    Q_EMIT OnUnDocked();
}

void TKitCustomToolBar::CloseFloating()
{
    if (state_ != tsFloating)
        return;
    if (AutoDockOnClose() && lastDock_ && !lastDock_->Refuses(*this))
        return SetParent(lastDock_);
    hide();
    Q_EMIT OnClose();
}

} // namespace pelmora::toolbars
