#include "kit/toolbars/toolbar/FloatingWindow.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarControl.h"
#include "kit/toolbars/toolbar/ToolBarOptions.h"

#include <QScopedValueRollback>

#include <numeric>

namespace pelmora::toolbars {

namespace {

/// Where a toolbar's controls are taken to end when none of them shows.
constexpr int kEmptyEnd = 15;

} // namespace

void TKitCustomToolBar::WriteAutoArrangeButtons(bool& field, bool value)
{
    if (Store(field, value) && !value)
        items_->ResetPriority();
}

void TKitCustomToolBar::WriteAutomatic(bool& field, bool value)
{
    if ((!value && state_ != tsPlaced) || !Store(field, value))
        return;
    if (!AutoPositionControls_ && &field == &AutoPositionControls_)
        AutoSize_ = false;
    if (!AutoSize_)
        limits_ = {};
    ControlsChanged();
}

void TKitCustomToolBar::WriteFullSize(bool& field, bool value)
{
    if (!DockPanel() || !Store(field, value))
        return;
    if (value) {
        SetParentStyler(true);
        DockPanel()->Rows().ReinsertToolBar(*this);
    }
    LayoutChanged();
}

void TKitCustomToolBar::SetBounds(int left, int top, int width, int height)
{
    const QSize asked(width, height);
    const QSize allowed = Axis().Size(limits_.Clamp(Axis().Length(asked)), Axis().Thickness(asked));
    if (!internalBounds_ && RowIndex() >= 0)
        DockPanel()->Rows().ToolBarBoundsChanging(*this, FromQRect({{left, top}, allowed}));
    else
        TControl::SetBounds(left, top, allowed.width(), allowed.height());
}

void TKitCustomToolBar::PlaceInRow(const TRect& bounds, TLengthLimits limits)
{
    limits_ = limits;
    TControl::SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

void TKitCustomToolBar::Resize()
{
    ReflowControls();
    TControl::Resize();
}

int TKitCustomToolBar::Lead() const
{
    return kControlMargin + (CurrentStyler().DragGripStyle() == dsNone ? 0 : kGripSize);
}

int TKitCustomToolBar::CaptionRoom() const
{
    return ShowCaption() || state_ == tsFloating ? CaptionHeight() : 0;
}

int TKitCustomToolBar::RoomAcross() const
{
    return (state_ == tsFloating ? thickness_ : Axis().Thickness(size()) - CaptionRoom()) -
           2 * kControlMargin;
}

void TKitCustomToolBar::LayoutChanged()
{
    AdjustControls();
    ControlsChanged();
    if (DockPanel() && !positioning_)
        DockPanel()->Rows().UpdateRowRects();
}

void TKitCustomToolBar::AdjustControls()
{
    const QScopedValueRollback positioning(positioning_, true);
    // Floating buttons fill the thickness, and would keep it from ever going down.
    thickness_ = kMinThickness;
    for (TKitCustomToolBarControl* control : items_->OfType<TKitCustomToolBarControl>()) {
        control->SetPosition(dockAlign_);
        control->AdjustSize();
    }
}

void TKitCustomToolBar::ControlsChanged()
{
    if (positioning_)
        return;
    PositionControls(true);
    ReflowControls();
    options_->Refresh();
    update();
}

void TKitCustomToolBar::PositionControls(bool resize)
{
    if (!AutoPositionControls() && state_ == tsPlaced)
        return;
    if (resize)
        UpdateToolBarSize();
    PlaceControls();
}

void TKitCustomToolBar::ReflowControls()
{
    if (state_ == tsDocked && FullSize())
        items_->ClearHidden();
    else if (state_ == tsDocked)
        items_->Reflow(Length() - Lead() - HandleSize());
    PositionControls(false);
}

void TKitCustomToolBar::RestoreControl(QWidget* control)
{
    if (IndexOfItem(control) < 0)
        return;
    HideOptionPopup();
    if (AutoArrangeButtons())
        items_->Promote(control);
    ReflowControls();
}

std::vector<int> TKitCustomToolBar::VisibleWidths() const
{
    std::vector<int> widths;
    for (const QWidget* control : items_->Visible())
        widths.push_back(control->width());
    return widths;
}

void TKitCustomToolBar::PlaceControls()
{
    const QScopedValueRollback positioning(positioning_, true);
    const TAxis axis = Axis();
    const bool floating = state_ == tsFloating;
    for (TKitCustomToolBarControl* control : items_->OfType<TKitCustomToolBarControl>())
        if (floating || IsSeparator(control))
            control->AdjustSize();

    const int top = kControlMargin + (floating || CaptionPosition() == cpTop ? CaptionRoom() : 0);
    const std::vector<TWrappedPlace> wrapped = WrapControls(VisibleWidths(), Width());
    auto nextWrapped = wrapped.begin();
    int next = Lead();

    for (QWidget* control : QWidgetList(items_->All())) {
        if (!IsShownWithParent(*control) || items_->IsHidden(control)) {
            // It waits beyond the edge, unless the option popup has it.
            if (control->parentWidget() == this)
                items_->Place(*control, axis.Point(axis.Along(control->pos()),
                                                   axis.Thickness(size()) + kControlMargin));
            continue;
        }
        items_->Rehouse(*control, *this);
        if (floating) {
            items_->Place(*control, {nextWrapped->Left, top + nextWrapped->Row * thickness_});
            ++nextWrapped;
        } else {
            items_->Place(*control, axis.Point(next, top));
            next += axis.Length(control->size());
        }
    }
}

void TKitCustomToolBar::UpdateToolBarSize()
{
    const TAxis axis = Axis();
    int fullLength = Lead() + HandleSize();
    int shownLength = 0;
    thickness_ = kMinThickness;
    for (const QWidget* control : items_->Visible()) {
        fullLength += axis.Length(control->size());
        shownLength += items_->IsHidden(control) ? 0 : axis.Length(control->size());
        if (!IsSeparator(control))
            thickness_ = std::max(thickness_, axis.Thickness(control->size()) + 2 * kControlMargin);
    }
    if (state_ == tsFloating)
        return UpdateFloatingSize();
    if (!AutoSize())
        return;

    int length = Length();
    if (!FullSize()) {
        const int needed = GetItemCount() == 0
                               ? kMinToolBarLength
                               : (shownLength > 0 ? Lead() + shownLength : kEmptyEnd) + HandleSize();
        limits_ = {std::min(kMinToolBarLength, needed), std::max(fullLength, needed)};
        length = std::clamp(length, needed, limits_.Max);
    }
    const QSize wanted = axis.Size(length, thickness_ + CaptionRoom());
    const bool shrinks = length < Length();
    if (wanted != size())
        SetBounds(Left(), Top(), wanted.width(), wanted.height());
    // A neighbour may be waiting for the room.
    if (shrinks && RowIndex() >= 0 && !internalBounds_)
        DockPanel()->Rows().UpdateRowRects();
}

void TKitCustomToolBar::UpdateFloatingSize()
{
    limits_ = {};
    floatingRows_ = std::min(floatingRows_, GetMaxFloatingRows());
    QSize wanted = CalcFloatingSize();
    if (floatingRows_ == 1) {
        const std::vector<int> widths = VisibleWidths();
        wanted.setWidth(
            std::max(kMinToolBarLength, std::reduce(widths.begin(), widths.end(), 2 * kControlMargin)));
    }
    SetBounds(Left(), Top(), wanted.width(), wanted.height());
    if (auto* window = qobject_cast<TFloatingWindow*>(parentWidget()))
        window->FitToToolBar();
}

int TKitCustomToolBar::GetMaxFloatingRows() const
{
    return MaxWrappedRows(VisibleWidths());
}

QSize TKitCustomToolBar::CalcFloatingSize() const
{
    return *CalcFloatingSizeForRows(std::min(floatingRows_, GetMaxFloatingRows()));
}

std::optional<QSize> TKitCustomToolBar::CalcFloatingSizeForRows(int rows) const
{
    if (rows < 1 || rows > GetMaxFloatingRows())
        return std::nullopt;
    const TWrappedSize wrapped = FitIntoRows(VisibleWidths(), rows);
    return QSize(wrapped.Width, wrapped.Rows * thickness_ + CaptionHeight());
}

void TKitCustomToolBar::SetFloatingRows(int rows)
{
    if (rows >= 1 && rows <= GetMaxFloatingRows() && Store(floatingRows_, rows))
        ControlsChanged();
}

void TKitCustomToolBar::SetDockAlign(TDockAlign value)
{
    if (Store(dockAlign_, value))
        StartAfresh();
}

void TKitCustomToolBar::StartAfresh()
{
    const QScopedValueRollback internal(internalBounds_, true);
    AdjustControls();
    items_->ClearHidden();
    ControlsChanged();
}

TRect TKitCustomToolBar::GetCaptionRect() const
{
    if (CaptionRoom() == 0)
        return {};
    const TRect flat = Axis().Turn(ClientRect());
    const int top = state_ == tsFloating || CaptionPosition() == cpTop ? 0 : flat.Bottom - CaptionHeight();
    return Axis().Turn(Bounds(0, top, flat.Right, CaptionHeight()));
}

TRect TKitCustomToolBar::GetContentRect() const
{
    TRect flat = Axis().Turn(ClientRect());
    if (state_ == tsFloating || CaptionPosition() == cpTop)
        flat.Top += CaptionRoom();
    else
        flat.Bottom -= CaptionRoom();
    return Axis().Turn(flat);
}

TRect TKitCustomToolBar::GetCloseButtonRect() const
{
    if (state_ != tsFloating || !ShowClose())
        return {};
    return Bounds(Width() - CaptionHeight() - 1, 1, CaptionHeight(), CaptionHeight() - 2);
}

TRect TKitCustomToolBar::GetOptionButtonRect() const
{
    if (state_ != tsFloating || !ShowOptionIndicator())
        return {};
    const int right = ShowClose() ? GetCloseButtonRect().Left - 2 : Width() - 1;
    return {right - CaptionHeight(), 1, right, CaptionHeight() - 1};
}

TRect TKitCustomToolBar::GetCompactButtonRect() const
{
    if (!ShowOptionIndicator() || ShowRightHandle() || !ShowCaption() || state_ == tsFloating ||
        !Axis().Horizontal)
        return {};
    const TRect caption = GetCaptionRect();
    return {caption.Right - CaptionHeight() + 1, caption.Top + 2, caption.Right - 1, caption.Bottom - 1};
}

TRect TKitCustomToolBar::GetDragGripRect() const
{
    if (state_ == tsFloating || CurrentStyler().DragGripStyle() == dsNone)
        return {};
    return Axis().Turn({0, 0, kGripSize, Axis().Thickness(size())});
}

TRect TKitCustomToolBar::GetRightHandleRect() const
{
    if (!ShowRightHandle() || state_ == tsFloating || FullSize())
        return {};
    return Axis().Turn({Length() - HandleSize(), 0, Length(), Axis().Thickness(size())});
}

} // namespace pelmora::toolbars
