#include "kit/toolbars/toolbar/ToolBarPainter.h"

#include "kit/toolbars/menus/MenuStyler.h"
#include "kit/toolbars/stylers/Painting.h"
#include "kit/toolbars/toolbar/MdiButtons.h"
#include "kit/toolbars/toolbar/Support.h"
#include "kit/toolbars/toolbar/ToolBarMouse.h"
#include "kit/toolbars/toolbar/ToolBarOptions.h"
#include "platform/ui/Strings.h"

namespace pelmora::toolbars {

namespace {

constexpr int kCaptionSteps = 80;
constexpr int kFullSizeSteps = 256;
constexpr int kHandleSteps = 16;
constexpr int kCaptionIndent = 3;
constexpr int kHandleIndent = 3;
constexpr TColor kFlatDotColor = Rgb(165, 165, 165);

} // namespace

TToolBarPainter::TToolBarPainter(const TKitCustomToolBar& toolBar, TCanvas& canvas)
    : toolBar_(toolBar), styler_(toolBar.CurrentStyler()), canvas_(canvas), axis_(toolBar.Axis()),
      length_(toolBar.Length()), thickness_(axis_.Thickness(toolBar.size())),
      floating_(toolBar.State() == tsFloating)
{
}

void TToolBarPainter::Paint()
{
    ClipCorners();
    DrawBody();
    DrawCaption();
    DrawBackGround(canvas_, styler_, toolBar_.size(), toolBar_.GetContentRect());
    DrawBevel();
    if (toolBar_.MdiButtons())
        toolBar_.MdiButtons()->DrawMDIButtons(canvas_);
    DrawDragGrip();
    DrawRightHandle();
    toolBar_.Mouse().CompactButton().Draw(canvas_);
}

// A corner is rounded by leaving three of its pixels to the dock panel.
void TToolBarPainter::ClipCorners()
{
    if (!styler_.RoundedCorners() || !toolBar_.DockPanel() || toolBar_.FullSize())
        return;
    QRegion painted(toolBar_.rect());
    const auto cut = [&](int edge, int inner) {
        for (const auto& [side, innerSide] : {std::pair(0, 1), std::pair(thickness_ - 1, thickness_ - 2)})
            for (const QPoint pixel : {QPoint(edge, side), QPoint(inner, side), QPoint(edge, innerSide)})
                painted -= QRect(axis_.Point(pixel.x(), pixel.y()), QSize(1, 1));
    };
    const bool flat = styler_.BevelKind() == 0;
    if (flat)
        cut(0, 1);
    if (toolBar_.ShowRightHandle() ? styler_.RightHandleImage().isNull() : flat)
        cut(length_ - 1, length_ - 2);
    canvas_.Painter().setClipRegion(painted);
}

void TToolBarPainter::DrawCaption()
{
    TRect rect = toolBar_.GetCaptionRect();
    if (rect.IsEmpty())
        return;
    const TCaptionAppearance& look = styler_.CaptionAppearance();
    DrawFill(canvas_, rect, {look.CaptionColor(), look.CaptionColorTo(), false, kCaptionSteps});
    canvas_.FrameRect(rect, look.CaptionBorderColor());

    rect = axis_.Turn(rect);
    rect.Left += kCaptionIndent + (toolBar_.GetDragGripRect().IsEmpty() ? 0 : TKitCustomToolBar::kGripSize);
    if (!toolBar_.GetRightHandleRect().IsEmpty())
        rect.Right -= toolBar_.HandleSize() + 2;
    for (const TRect& button :
         {toolBar_.GetCloseButtonRect(), toolBar_.GetOptionButtonRect(), toolBar_.GetCompactButtonRect()})
        if (!button.IsEmpty())
            rect.Right = std::min(rect.Right, button.Left);

    canvas_.Font = (toolBar_.ParentStyler() ? styler_.CaptionFont() : toolBar_.CaptionFont())
                       .WithColor(look.CaptionTextColor());
    if (axis_.Horizontal)
        DrawCaptionText(rect);
    else
        DrawVerticalCaptionText(axis_.Turn(rect));
    DrawOptionButton();
    DrawCloseButton();
}

void TToolBarPainter::DrawCaptionText(const TRect& rect)
{
    constexpr int kFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter;
    if (floating_)
        return canvas_.DrawText(rect, toolBar_.Caption(), kFlags);
    const TAlignment alignment = toolBar_.CaptionAlignment();
    canvas_.DrawText(rect, EllipsisText(canvas_.Font, toolBar_.Caption(), rect.Width(), Qt::TextShowMnemonic),
                     kFlags | (alignment == taCenter         ? Qt::AlignHCenter
                               : alignment == taRightJustify ? Qt::AlignRight
                                                             : Qt::AlignLeft));
}

void TToolBarPainter::DrawVerticalCaptionText(const TRect& rect)
{
    const bool upwards = toolBar_.DockAlign() == daLeft;
    const int spare = rect.Height() - canvas_.TextWidth(StripHotkey(toolBar_.Caption()));
    int indent = spare / 2;
    if (toolBar_.CaptionAlignment() == taLeftJustify)
        indent = upwards ? 2 : 0;
    else if (toolBar_.CaptionAlignment() == taRightJustify)
        indent = spare - (upwards ? 2 : 5);

    // Upward text is downward text half a turn round, and so is its underline.
    QPainter& painter = canvas_.Painter();
    painter.save();
    painter.translate(upwards ? QPoint(rect.Left, rect.Bottom) : QPoint(rect.Right, rect.Top));
    painter.rotate(upwards ? 180 : 0);
    DrawVerticalHotkeyText(canvas_, toolBar_.Caption(), {0, indent});
    painter.restore();
}

TColor TToolBarPainter::DrawCaptionButton(const TRect& rect, bool down, bool hot)
{
    const menus::TRootItem& root = styler_.CurrentMenuStyler().RootItem();
    canvas_.FillRect(rect, down  ? root.Color()
                           : hot ? root.HoverColor()
                                 : styler_.CaptionAppearance().CaptionColor());
    if (down || hot)
        canvas_.FrameRect(rect, clBlack);
    return hot && !down ? clBlack : clWhite;
}

void TToolBarPainter::DrawCloseButton()
{
    const TRect rect = toolBar_.GetCloseButtonRect();
    if (rect.IsEmpty())
        return;
    const TToolBarMouse& mouse = toolBar_.Mouse();
    const TColor color = DrawCaptionButton(rect, mouse.Down() == tbpClose, mouse.Hot() == tbpClose);
    // Two diagonals, each two pixels wide, that fill a square of 8 x 8 from corner to corner.
    for (int step = 0; step < 8; ++step) {
        const int width = step < 7 ? 2 : 1;
        canvas_.FillRect(Bounds(rect.Left + 4 + step, rect.Top + 4 + step, width, 1), color);
        canvas_.FillRect(Bounds(rect.Left + 12 - step - width, rect.Top + 4 + step, width, 1), color);
    }
}

void TToolBarPainter::DrawOptionButton()
{
    const TRect rect = toolBar_.GetOptionButtonRect();
    if (rect.IsEmpty())
        return;
    const TToolBarMouse& mouse = toolBar_.Mouse();
    const bool down = mouse.Down() == tbpOption || toolBar_.Options().IsShowing();
    const TColor color = DrawCaptionButton(rect, down, mouse.Hot() == tbpOption);
    DrawTriangle(canvas_, {rect.Left + 5, rect.Bottom - 10}, 7, {0, 1}, color);
}

void TToolBarPainter::DrawBody()
{
    const TGradientBackground& own = styler_.Color();
    TFill fill{own.Color(), own.ColorTo(), own.Direction() == gdHorizontal, own.Steps()};
    if (!axis_.Horizontal && !toolBar_.ParentStyler())
        fill.Horizontal = !fill.Horizontal;
    if (toolBar_.FullSize()) {
        const TGradientBackground& dock = styler_.DockColor();
        fill = {dock.Color(), floating_ ? dock.Color() : dock.ColorTo(), !fill.Horizontal, kFullSizeSteps};
    }

    const TRect content = toolBar_.GetContentRect();
    canvas_.Painter().save();
    canvas_.Painter().setClipRect(content.ToQRect(), Qt::IntersectClip);
    if (const int row = toolBar_.GetToolBarThickness(); floating_ && content.Height() > row) {
        // Each row has a gradient of its own; the body's extra pixel is not theirs.
        for (int top = content.Top; top < content.Bottom; top += row)
            DrawFill(canvas_, {content.Left, top, content.Right, top + row}, fill);
    } else {
        DrawFill(canvas_, {content.Left, content.Top, content.Right + 1, content.Bottom + 1}, fill);
    }
    canvas_.Painter().restore();
}

void TToolBarPainter::DrawBevel()
{
    if (!styler_.BevelVisible() || floating_)
        return;
    // Sunken: the shadow on the outer edges of the top left; raised: the light there.
    const int kind = styler_.BevelKind();
    if (kind != 1 && kind != 2 && kind != 3)
        return;
    const int inset = kind == 1 ? 1 : 0;
    const int width = toolBar_.Width();
    const int height = toolBar_.Height();
    canvas_.Pen.Color = kind == 1 ? clBtnShadow : clWhite;
    canvas_.Polyline({{inset, height}, {inset, inset}, {width, inset}});
    canvas_.Pen.Color = kind == 1 ? clWhite : clBtnShadow;
    canvas_.Polyline({{width - 1, inset}, {width - 1, height - 1}, {inset, height - 1}});
}

void TToolBarPainter::DrawDragGrip()
{
    if (toolBar_.GetDragGripRect().IsEmpty())
        return;
    if (!styler_.DragGripImage().isNull())
        return canvas_.StretchDraw(axis_.Turn({1, 1, TKitCustomToolBar::kGripSize, thickness_}),
                                   styler_.DragGripImage());

    const auto bar = [this](int along) {
        if (axis_.Horizontal)
            DrawRaisedBar(canvas_, {along, thickness_ - 4}, {along, 4}, true, true);
        else
            DrawRaisedBar(canvas_, {4, along}, {thickness_ - 5, along}, true, false);
    };
    switch (styler_.DragGripStyle()) {
    case dsDots:
        for (int dot = 0; dot < (thickness_ - 8) / 4; ++dot) {
            FillTurned(Bounds(5, 6 + 4 * dot, 2, 2), clWhite);
            FillTurned(Bounds(4, 5 + 4 * dot, 2, 2), clBtnShadow);
        }
        break;
    case dsSingleLine: bar(5); break;
    case dsDoubleLine:
        bar(3);
        bar(6);
        break;
    default:
        for (int stroke = 0; stroke < (thickness_ - 8) / 2; ++stroke)
            FillTurned(Bounds(3, 5 + 2 * stroke, 3, 1), kFlatDotColor);
    }
}

void TToolBarPainter::DrawRightHandle()
{
    if (toolBar_.GetRightHandleRect().IsEmpty())
        return;
    // All of this is laid out as on a horizontal toolbar, and turned when it is drawn.
    const int start = length_ - toolBar_.HandleSize();
    const int overhang = axis_.Horizontal ? 1 : 0;
    TRect handle{start, 0, length_ + overhang, thickness_ + overhang};
    if (!styler_.RoundedCorners())
        handle = {start - overhang, 1, length_ - 1, thickness_ - 1};
    if (!styler_.RightHandleImage().isNull())
        return canvas_.StretchDraw(axis_.Turn(handle), styler_.RightHandleImage());

    const TButtonAppearance& buttons = styler_.ButtonAppearance();
    auto colors = std::tuple(styler_.RightHandleColor(), styler_.RightHandleColorTo(), buttons.BorderColor());
    if (toolBar_.Mouse().Down() == tbpHandle || toolBar_.Options().IsShowing())
        colors = {styler_.RightHandleColorDown(), styler_.RightHandleColorDownTo(),
                  buttons.BorderDownColor()};
    else if (toolBar_.Mouse().Hot() == tbpHandle)
        colors = {styler_.RightHandleColorHot(), styler_.RightHandleColorHotTo(), buttons.BorderHotColor()};
    const auto [from, to, frame] = colors;

    const TRect face{handle.Left + kHandleIndent, handle.Top, handle.Right, handle.Bottom};
    DrawFill(canvas_, axis_.Turn(face), {from, to, !axis_.Horizontal, kHandleSteps});
    if (!styler_.RoundedCorners()) {
        // Across a horizontal toolbar the frame stands one pixel inside the end and the bottom of the face.
        const TRect framed =
            axis_.Horizontal ? TRect{face.Left, face.Top, face.Right - 1, face.Bottom - 1} : face;
        canvas_.FrameRect(axis_.Turn(framed), frame);
        return DrawFramedHandleMarks(handle);
    }
    FillTurned({face.Left - 2, 0, face.Left, 1}, from);
    FillTurned({face.Left - 1, 1, face.Left, 2}, from);
    FillTurned({face.Left - 2, thickness_ - 1, face.Left, thickness_}, to == clNone ? from : to);
    FillTurned({face.Left - 1, thickness_ - 2, face.Left, thickness_ - 1}, to == clNone ? from : to);
    DrawRoundedHandleMarks({start, 0, length_ + 1, thickness_ + 1});
}

void TToolBarPainter::DrawRoundedHandleMarks(const TRect& handle)
{
    for (const auto& [shift, color] : {std::pair(1, clWhite), std::pair(0, clBlack)}) {
        const TRect box = handle.Offset(shift, shift);
        if (toolBar_.GetGrowable() > 0) {
            for (const int x : {box.Right - 10, box.Right - 6}) {
                FillTurned(Bounds(x, box.Top + 5, 1, 3), color);
                FillTurned(Bounds(x, box.Top + 6, 2, 1), color);
            }
        }
        DrawOptionArrow({box.Right - 9, box.Bottom - 11}, 3, color);
    }
}

void TToolBarPainter::DrawFramedHandleMarks(const TRect& handle)
{
    if (toolBar_.GetGrowable() > 0) {
        canvas_.Pen.Color = clBlack;
        const QPolygon chevron =
            axis_.Horizontal ? QPolygon{{6, 3}, {9, 6}, {5, 10}} : QPolygon{{3, 6}, {5, 8}, {8, 5}};
        for (const int shift : {0, 2})
            canvas_.Polyline(chevron.translated(axis_.Point(handle.Left + shift, handle.Top)));
    }
    DrawOptionArrow({handle.Right - 9, handle.Bottom - 9}, 2, clBlack);
}

void TToolBarPainter::DrawOptionArrow(QPoint bar, int gap, TColor color)
{
    if (!toolBar_.ShowOptionIndicator())
        return;
    FillTurned(Bounds(bar.x(), bar.y(), 5, 1), color);
    DrawTriangle(canvas_, axis_.Point(bar.x(), bar.y() + gap), 5, axis_.Point(0, 1), color);
}

} // namespace pelmora::toolbars
