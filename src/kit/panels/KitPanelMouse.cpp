#include "kit/panels/KitPanel.h"

#include "kit/panels/CaptionLayout.h"
#include "kit/panels/CaptionPainter.h"
#include "platform/system/Shell.h"
#include "platform/ui/Strings.h"

#include <QMouseEvent>
#include <QToolTip>

namespace pelmora::panels {

namespace {

constexpr int kGripSize = 16;

} // namespace

std::optional<THtmlAnchor> TCustomKitPanel::AnchorAt(QPoint position)
{
    const bool inCaption = InCaptionStrip(position);
    if (inCaption && !CaptionAtTop())
        return std::nullopt;
    THtmlOptions options = HtmlOptions(-1, !inCaption && !ellipsis_);
    options.Mouse = position - InnerOrigin();
    std::optional<THtmlAnchor> anchor =
        inCaption ? CheckHtmlText(caption_->Font(), caption_->Text(),
                                  CaptionTextRect(*caption_, CaptionState()), options)
                        .Hit
                  : CheckHtmlText(Font(), text_, TextRect(), options).Hit;
    if (!anchor || anchor->Href.isEmpty())
        return std::nullopt;
    anchor->Rect = anchor->Rect.Offset(InnerOrigin().x(), InnerOrigin().y());
    return anchor;
}

TCaptionAreas TCustomKitPanel::MouseAreas() const
{
    return CaptionAreas(*caption_, InnerRect(), CaptionIsThemed());
}

bool TCustomKitPanel::InCaptionStrip(QPoint position) const
{
    const QPoint inner = position - InnerOrigin();
    return caption_->Visible() && (CaptionAtTop() ? inner.y() : inner.x()) < caption_->Height();
}

TCustomKitPanel::THitArea TCustomKitPanel::HitTest(QPoint position)
{
    const TCaptionAreas areas = MouseAreas();
    if (CanMove && areas.Move.Contains(position - InnerOrigin()) && !AnchorAt(position))
        return haCaption;
    const bool inCorner = position.x() > Width() - kGripSize && position.y() > Height() - kGripSize;
    return canSize_ && !collaps_ && inCorner ? haGrip : haClient;
}

/// Moving and sizing take the mouse away from the usual hooks, as a window's frame does.
bool TCustomKitPanel::HandleMouse(const QMouseEvent& event)
{
    const QPoint global = event.globalPosition().toPoint();
    if (drag_) {
        if (event.buttons().testFlag(Qt::LeftButton) || event.button() == Qt::LeftButton)
            DragTo(global);
        if (!event.buttons().testFlag(Qt::LeftButton)) {
            drag_.reset();
            // The handler learns where the panel was dropped before a group moves it into its row.
            const QPointer alive(this);
            Q_EMIT OnEndMoveSize();
            if (alive)
                UpdateParentGroup();
        }
        return true;
    }
    if (event.button() != Qt::LeftButton || event.type() == QEvent::MouseButtonRelease)
        return false;
    if (const THitArea area = HitTest(event.pos()); area != haClient) {
        drag_ = TDrag{area, global, BoundsRect()};
        raise();
        return true;
    }
    doubleClickedCaption_ = event.type() == QEvent::MouseButtonDblClick &&
                            MouseAreas().DoubleClick.Contains(event.pos() - InnerOrigin());
    return false;
}

void TCustomKitPanel::DragTo(QPoint globalPosition)
{
    const QPoint shift = globalPosition - drag_->Start;
    const TRect start = drag_->Bounds;
    if (drag_->Area == haCaption) {
        SetBounds(start.Left + (FixedLeft ? 0 : shift.x()), start.Top + (FixedTop ? 0 : shift.y()), Width(),
                  Height());
        return;
    }
    // The grip stays within reach.
    const QSize dragged = (start.Size() + QSize(shift.x(), shift.y())).expandedTo({kGripSize, kGripSize});
    const QSize fixed = loadSize_.value_or(start.Size());
    SetBounds(Left(), Top(), (FixedWidth ? fixed : dragged).width(),
              (FixedHeight ? fixed : dragged).height());
    FullHeight = Extent();
}

void TCustomKitPanel::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    // Each handler may destroy the panel.
    const QPointer alive(this);
    TControl::MouseDown(button, shift, position);
    if (const auto anchor = alive ? AnchorAt(position) : std::nullopt) {
        if (anchor->Href.contains(u"://") || anchor->Href.contains(u"mailto:"))
            ShellExecute(ToBytes(anchor->Href));
        else
            Q_EMIT OnAnchorClick(anchor->Href);
    }
    if (alive && std::exchange(doubleClickedCaption_, false))
        Q_EMIT OnCaptionDBlClick();
}

void TCustomKitPanel::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseUp(button, shift, position);
    if (!alive)
        return;
    const TCaptionAreas areas = MouseAreas();
    const QPoint inner = position - InnerOrigin();
    if (areas.Close.Contains(inner)) {
        Close();
        return;
    }
    if (areas.MinMax.Contains(inner) || (caption_->MinMaxCaption && areas.Click.Contains(inner)))
        SetCollaps(!collaps_);
    if (alive && areas.Click.Contains(inner))
        Q_EMIT OnCaptionClick();
}

void TCustomKitPanel::Close()
{
    const QPointer alive(this);
    hide();
    Q_EMIT OnClose();
    if (!alive)
        return;
    UpdateParentGroup();
    if (FreeOnClose)
        deleteLater();
}

void TCustomKitPanel::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseMove(buttons, shift, position);
    if (!alive)
        return;
    TrackButtons(position);
    TrackAnchors(position);
    if (alive)
        ShowCursorFor(HitTest(position));
}

void TCustomKitPanel::MouseLeave()
{
    ClearHover();
    TControl::MouseLeave();
}

void TCustomKitPanel::TrackButtons(QPoint position)
{
    const TCaptionAreas areas = MouseAreas();
    const QPoint inner = position - InnerOrigin();
    Update(closeHot_, caption_->CloseButtonHoverColor != clNone && areas.Close.Contains(inner));
    Update(minMaxHot_, caption_->MinMaxButtonHoverColor != clNone && areas.MinMax.Contains(inner));
}

void TCustomKitPanel::TrackAnchors(QPoint position)
{
    const std::optional<THtmlAnchor> anchor = AnchorAt(position);
    const int number = anchor ? anchor->Number : -1;
    const bool inCaption = InCaptionStrip(position);
    hoverPoint_ = anchor ? std::optional(position - InnerOrigin()) : std::nullopt;
    SetHoverAnchors(inCaption ? -1 : number, inCaption ? number : -1);

    if (!Store(enteredAnchor_, anchor ? std::optional(anchor->Href) : std::nullopt))
        return;
    if (!anchor) {
        Q_EMIT OnAnchorExit({});
        return;
    }
    if (AnchorHint)
        QToolTip::hideText();
    Q_EMIT OnAnchorEnter(anchor->Href);
}

void TCustomKitPanel::SetHoverAnchors(int ofText, int ofCaption)
{
    const bool changed = ofText != textHoverAnchor_ || ofCaption != captionHoverAnchor_;
    textHoverAnchor_ = ofText;
    captionHoverAnchor_ = ofCaption;
    if (changed && Hover)
        update();
}

void TCustomKitPanel::ClearHover()
{
    hoverPoint_.reset();
    SetHoverAnchors(-1, -1);
    Update(closeHot_, false);
    Update(minMaxHot_, false);
}

void TCustomKitPanel::ShowCursorFor(THitArea area)
{
    Qt::CursorShape shape = enteredAnchor_ ? Qt::PointingHandCursor : cursor_;
    if (area == haGrip)
        shape = Qt::SizeFDiagCursor;
    else if (area == haCaption && ShowMoveCursor)
        shape = Qt::SizeAllCursor;
    if (shape != cursor().shape())
        setCursor(shape);
}

bool TCustomKitPanel::ShowAnchorHint(const QHelpEvent& event)
{
    std::optional<THtmlAnchor> anchor = AnchorHint && ShowHint() ? AnchorAt(event.pos()) : std::nullopt;
    if (!anchor)
        return false;
    if (OnAnchorHint)
        OnAnchorHint(anchor->Href);
    QToolTip::showText(event.globalPos() + QPoint(10, -10), anchor->Href, this);
    return true;
}

} // namespace pelmora::panels
