#include "kit/toolbars/toolbar/ToolBarMouse.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/MdiButtons.h"
#include "kit/toolbars/toolbar/ToolBarOptions.h"

namespace pelmora::toolbars {

TToolBarMouse::TToolBarMouse(TKitCustomToolBar& toolBar)
    : toolBar_(toolBar), compactButton_(toolBar), drag_(toolBar)
{
}

TToolBarPart TToolBarMouse::PartAt(QPoint position) const
{
    const std::pair<TToolBarPart, TRect> parts[] = {
        {tbpGrip, toolBar_.GetDragGripRect()},
        {tbpHandle, toolBar_.GetRightHandleRect()},
        {tbpCompact, toolBar_.GetCompactButtonRect()},
        {tbpOption, toolBar_.GetOptionButtonRect()},
        {tbpClose, toolBar_.GetCloseButtonRect()},
        {tbpCaption, toolBar_.State() == tsFloating ? toolBar_.GetCaptionRect() : TRect()},
    };
    for (const auto& [part, rect] : parts)
        if (rect.Contains(position))
            return part;
    return toolBar_.MdiButtons() ? toolBar_.MdiButtons()->PartAt(position) : tbpNone;
}

void TToolBarMouse::SetParts(TToolBarPart hot, TToolBarPart down)
{
    if (hot == hot_ && down == down_)
        return;
    hot_ = hot;
    down_ = down;
    compactButton_.SetHot(hot == tbpCompact);
    compactButton_.SetDown(down == tbpCompact);
    toolBar_.update();
}

void TToolBarMouse::ShowMoveCursor(bool show)
{
    if (show == savedCursor_.has_value())
        return;
    const QCursor shown = toolBar_.cursor();
    toolBar_.setCursor(savedCursor_.value_or(Qt::SizeAllCursor));
    savedCursor_ = show ? std::optional(shown) : std::nullopt;
}

void TToolBarMouse::Press(Qt::MouseButton button, QPoint position)
{
    const TToolBarPart part = PartAt(position);
    const bool placed = toolBar_.State() == tsPlaced;
    if (IsDragging() || (placed && part != tbpCompact))
        return;
    switch (part) {
    case tbpGrip:
        if (button == Qt::LeftButton && !toolBar_.Locked())
            drag_.Start(position);
        break;
    case tbpCaption:
        // The lock holds a docked toolbar in place; one that floats must still find its way home.
        if (button == Qt::LeftButton)
            drag_.Start(position);
        break;
    case tbpHandle:
    case tbpOption:
        // The popup takes the release, and the part looks pressed for as long as the popup shows.
        SetParts(tbpNone, tbpNone);
        toolBar_.Options().OptionClick();
        break;
    case tbpCompact:
        SetParts(part, part);
        toolBar_.Options().FireOptionClick();
        break;
    default: SetParts(part, part);
    }
}

void TToolBarMouse::Move(Qt::MouseButtons buttons, QPoint position)
{
    const TToolBarPart part = PartAt(position);
    ShowMoveCursor(part == tbpGrip && toolBar_.State() == tsDocked && !toolBar_.Locked() &&
                   !buttons.testFlag(Qt::LeftButton));
    SetParts(part, down_);
}

void TToolBarMouse::Release(QPoint position)
{
    const TToolBarPart pressed = down_;
    SetParts(pressed >= tbpClose ? tbpNone : hot_, tbpNone);
    // Only the button that closes a document asks where it is released.
    if (pressed == tbpClose)
        toolBar_.CloseFloating();
    else if (toolBar_.MdiButtons() && (pressed != tbpMdiClose || PartAt(position) == pressed))
        toolBar_.MdiButtons()->Run(pressed);
}

void TToolBarMouse::Leave()
{
    ShowMoveCursor(false);
    SetParts(tbpNone, tbpNone);
}

} // namespace pelmora::toolbars
