#include "kit/toolbars/glow/GlowPainting.h"

namespace pelmora::glow {

namespace {

constexpr TColor kFocusColor = 0xE4AD89;
constexpr int kEdgeShade = -5;
constexpr int kHighlightShade = -10;

TGPGraphicsPath OutlineOf(const TRect& rect, int radius)
{
    return RoundRectPath(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1, radius);
}

void DrawLine(TGPGraphics& graphics, TColor color, int x1, int y1, int x2, int y2)
{
    graphics.DrawPath({color}, TGPGraphicsPath().AddLine(x1, y1, x2, y2));
}

void DrawUprightEdge(TGPGraphics& graphics, TColor border, const TRect& rect, int x)
{
    DrawLine(graphics, ColorShade(border, kEdgeShade), x, rect.Top, x, rect.Bottom - 1);
}

/// At rest a segment shows a light line next to its left neighbour's edge.
void DrawJoint(TGPGraphics& graphics, TColor border, const TRect& rect, bool hot)
{
    if (hot)
        DrawUprightEdge(graphics, border, rect, rect.Left);
    else
        DrawLine(graphics, ColorShade(clWhite, -10), rect.Left, rect.Top + 2, rect.Left, rect.Bottom - 3);
}

TGlowColors Darkened(TGlowColors colors)
{
    for (TColor* color : {&colors.Color, &colors.ColorTo, &colors.ColorMirror, &colors.ColorMirrorTo})
        *color = ColorShade(*color, kHighlightShade);
    return colors;
}

void DrawUpper(TGPGraphics& graphics, const TRect& piece, const TGlowColors& colors)
{
    DrawGDIPGradient(graphics, piece, colors.Color, colors.ColorTo, colors.Gradient, true);
}

void DrawUpperHalf(TGPGraphics& graphics, const TRect& rect, const TGlowColors& colors)
{
    DrawUpper(graphics, {rect.Left, rect.Top, rect.Right, rect.Bottom - rect.Height() / 2}, colors);
}

void DrawLowerHalf(TGPGraphics& graphics, const TRect& rect, const TGlowColors& colors)
{
    DrawGDIPGradient(graphics, {rect.Left, rect.Top + rect.Height() / 2 - 1, rect.Right, rect.Bottom},
                     colors.ColorMirrorTo, colors.ColorMirror, colors.GradientMirror, false);
}

void DrawHalves(TGPGraphics& graphics, const TRect& rect, const TGlowColors& colors)
{
    DrawLowerHalf(graphics, rect, colors);
    DrawUpperHalf(graphics, rect, colors);
}

void DrawSplitBackground(TGPGraphics& graphics, const TRect& rect, const TGlowFace& face)
{
    const auto [main, dropDown] = SplitDropDown(rect, face.DropDownPosition, kDropDownHighlightSize);
    DrawHalves(graphics, main, face.OverDropDown ? face.Colors : Darkened(face.Colors));

    TGlowColors colors = face.OverDropDown ? Darkened(face.Colors) : face.Colors;
    if (!face.OverDropDown)
        colors.Gradient = ggRadial;
    if (face.DropDownPosition == dpBottom) {
        DrawUpper(graphics, dropDown, colors);
    } else {
        DrawUpperHalf(graphics, dropDown, colors);
        DrawLowerHalf(graphics, dropDown, colors);
    }
}

void DrawBorder(TGPGraphics& graphics, const TRect& rect, const TGlowFace& face, int radius)
{
    const TColor color = face.Colors.BorderColor;
    switch (face.Position) {
    case bpStandalone: DrawRoundRect(graphics, color, rect, radius); break;
    case bpLeft: DrawLeftBorder(graphics, color, rect, radius); break;
    case bpMiddle: DrawMiddleBorder(graphics, color, rect, face.Hot); break;
    case bpRight: DrawRightBorder(graphics, color, rect, radius, face.Hot); break;
    }
}

} // namespace

TDropDownParts SplitDropDown(const TRect& rect, TDropDownPosition position, int size)
{
    TDropDownParts parts{rect, rect};
    if (position == dpRight)
        parts.Main.Right = parts.DropDown.Left = rect.Right - size;
    else
        parts.Main.Bottom = parts.DropDown.Top = rect.Bottom - size;
    return parts;
}

void DrawRoundRect(TGPGraphics& graphics, TColor color, const TRect& rect, int radius)
{
    graphics.DrawPath({color}, OutlineOf(rect, radius));
}

void DrawFocusRoundRect(TGPGraphics& graphics, TColor color, const TRect& rect, int radius)
{
    graphics.DrawPath({.Color = color, .DashStyle = Qt::DotLine}, OutlineOf(rect, radius));
}

void DrawLeftBorder(TGPGraphics& graphics, TColor color, const TRect& rect, int radius)
{
    const auto [x, y, right, bottom] = TRect{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
    const int box = 2 * radius;
    graphics.DrawPath({color}, TGPGraphicsPath()
                                   .AddLine(right, bottom, x + radius, bottom)
                                   .AddArc(x, bottom - box, box, box, 90, 90)
                                   .AddLine(x, bottom - box, x, y + radius)
                                   .AddArc(x, y, box, box, 180, 90)
                                   .AddLine(x + radius, y, right, y));
    DrawUprightEdge(graphics, color, rect, right);
}

void DrawMiddleBorder(TGPGraphics& graphics, TColor color, const TRect& rect, bool hot)
{
    for (const int y : {rect.Bottom - 1, rect.Top})
        DrawLine(graphics, color, rect.Left - 1, y, rect.Right - 1, y);
    DrawUprightEdge(graphics, color, rect, rect.Right - 1);
    DrawJoint(graphics, color, rect, hot);
}

void DrawRightBorder(TGPGraphics& graphics, TColor color, const TRect& rect, int radius, bool hot)
{
    const auto [x, y, right, bottom] = TRect{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
    const int box = 2 * radius;
    graphics.DrawPath({color}, TGPGraphicsPath()
                                   .AddLine(x, y, right - box, y)
                                   .AddArc(right - box, y, box, box, 270, 90)
                                   .AddLine(right, y + radius, right, bottom - box)
                                   .AddArc(right - box, bottom - box, box, box, 0, 90)
                                   .AddLine(right - radius, bottom, x, bottom));
    DrawJoint(graphics, color, rect, hot);
}

void DrawFocusFrame(TGPGraphics& graphics, const TRect& face, int radius)
{
    DrawRoundRect(graphics, kFocusColor, face.Inflated(-1, -1), radius);
    DrawFocusRoundRect(graphics, clGray, face.Inflated(-2, -2), radius);
}

void DrawArrow(TCanvas& canvas, QPoint at, TColor color, TColor shade, bool down)
{
    for (int row = 0; row < 3; ++row) {
        const int length = 5 - 2 * row;
        canvas.FillRect(Bounds(at.x() + row, at.y() + row, down ? length : 1, down ? 1 : length), color);
    }
    static const QList<QPoint> kShadeBelow = {{0, 1}, {4, 1}, {1, 2}, {3, 2}, {2, 3}};
    static const QList<QPoint> kShadeBeside = {{2, 1}, {1, 4}, {3, 2}};
    for (const QPoint offset : down ? kShadeBelow : kShadeBeside)
        canvas.SetPixel(at.x() + offset.x(), at.y() + offset.y(), shade);
}

QPoint ArrowPosition(const TRect& part)
{
    return part.TopLeft() + QPoint((part.Width() - 5) / 2, (part.Height() - 3) / 2 + 1);
}

void DrawDropDownDivider(TCanvas& canvas, const TRect& part, TDropDownPosition position, TColor color)
{
    const bool upright = position == dpRight;
    canvas.FillRect(Bounds(part.Left, part.Top, upright ? 1 : part.Width(), upright ? part.Height() : 1),
                    color);
}

void DrawGDIPGradient(TGPGraphics& graphics, const TRect& rect, TColor color1, TColor color2,
                      TGDIPGradient kind, bool upper)
{
    if (kind != ggRadial) {
        graphics.FillRectangle(LinearGradientBrush(rect.ToQRect(), color1, color2, kind), rect);
        return;
    }
    const TColor surround = upper ? color1 : color2;
    const TRect ellipse = upper ? rect.Offset(0, 2 - rect.Height() / 2) : rect;
    const QPoint center(rect.Left + rect.Width() / 2, upper ? rect.Top : rect.Bottom);
    graphics.FillRectangle(QColor(ColorToARGB(surround)), rect);
    graphics.FillRectangle(PathGradientBrush(ellipse.ToQRect(), center, upper ? color2 : color1, surround),
                           rect);
}

void DrawGlowButtonBody(TCanvas& canvas, const TRect& rect, const TGlowFace& face)
{
    TGPGraphics graphics(canvas);
    const int radius = face.Rounded ? kCornerRadius : 0;
    const bool split = face.DropDownButton && face.Split;
    if (!face.SkipBackground) {
        if (split)
            DrawSplitBackground(graphics, rect, face);
        else
            DrawHalves(graphics, rect, face.Colors);
        if (face.SingleBorder)
            DrawBorder(graphics, rect, face, radius);
    }
    if (face.FocusFrame)
        DrawFocusFrame(graphics, rect, radius);

    if (!face.DropDownButton) {
        DrawContent(canvas, face.Content, rect, rect);
        return;
    }
    const auto [main, dropDown] = SplitDropDown(rect, face.DropDownPosition, kDropDownSize);
    DrawContent(canvas, face.Content, face.Content.WholeRect ? rect : main,
                SplitDropDown(rect, face.DropDownPosition, kDropDownImageInset).Main);
    if (split)
        DrawDropDownDivider(canvas, dropDown, face.DropDownPosition, face.Colors.BorderColor);
    DrawArrow(canvas, ArrowPosition(dropDown), face.Content.Enabled ? clBlack : clGray, clWhite,
              face.DropDownDirection == ddDown);
}

} // namespace pelmora::glow
