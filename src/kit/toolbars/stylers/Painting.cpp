#include "kit/toolbars/stylers/Painting.h"

#include "platform/ui/Strings.h"

namespace pelmora::toolbars {

namespace {

using glow::TGPGraphics;

// Both halves leave their first row and column in the plain first colour.
void DrawLowerHalf(TCanvas& canvas, const TRect& rect, const glow::TGlowColors& colors)
{
    const int height = rect.Height() / 2;
    const TRect half{rect.Left, rect.Top + height, rect.Right, rect.Bottom};
    canvas.FillRect(half, colors.ColorMirror);
    const bool radial = colors.GradientMirror == glow::ggRadial;
    const QBrush brush =
        radial ? glow::PathGradientBrush(rect.Offset(0, height).ToQRect(),
                                         QPoint(rect.Left + rect.Width() / 2, rect.Bottom),
                                         colors.ColorMirrorTo, colors.ColorMirror)
               : glow::LinearGradientBrush(QRect(half.Left, half.Top, half.Width(), height),
                                           colors.ColorMirror, colors.ColorMirrorTo, colors.GradientMirror);
    TGPGraphics(canvas).FillRectangle(brush,
                                      {half.Left + 1, half.Top + (radial ? 0 : 1), half.Right, half.Bottom});
}

void DrawUpperHalf(TCanvas& canvas, const TRect& rect, const glow::TGlowColors& colors)
{
    const int height = rect.Height() / 2;
    const TRect half = Bounds(rect.Left, rect.Top, rect.Width(), height);
    canvas.FillRect(half, colors.Color);
    const QBrush brush =
        colors.Gradient == glow::ggRadial
            ? glow::PathGradientBrush(rect.Offset(0, -height).ToQRect(),
                                      QPoint(rect.Left + rect.Width() / 2, rect.Top), colors.ColorTo,
                                      colors.Color)
            : glow::LinearGradientBrush((colors.Gradient == glow::ggVertical ? half : rect).ToQRect(),
                                        colors.Color, colors.ColorTo, colors.Gradient);
    // The middle row of an odd height goes to this half.
    TGPGraphics(canvas).FillRectangle(brush, {rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom - height});
}

} // namespace

void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal)
{
    if (steps == 0)
        steps = 1;
    const double bandSize = ((horizontal ? rect.Width() : rect.Height()) - 1.0) / steps;
    const int thickness = Round(bandSize) + 1;
    for (int band = 0; band < steps; ++band) {
        const int offset = Round(band * bandSize);
        canvas.FillRect(horizontal ? Bounds(rect.Left + offset, rect.Top, thickness, rect.Height())
                                   : Bounds(rect.Left, rect.Top + offset, rect.Width(), thickness),
                        BandColor(from, to, band, steps));
    }
}

void DrawRaisedBar(TCanvas& canvas, QPoint p1, QPoint p2, bool lightFirst, bool vertical)
{
    const int left = p1.x() - 1;
    const int right = p2.x() + 1;
    const int top = vertical ? p2.y() : p1.y() - 1;
    const int bottom = vertical ? p1.y() : p1.y() + 1;
    canvas.Pen = {lightFirst ? clWhite : clBtnShadow};
    canvas.Polyline({{left, vertical ? bottom - 1 : bottom}, {left, top}, {right, top}});
    canvas.Pen = {lightFirst ? clBtnShadow : clWhite};
    canvas.Polyline({{right, top}, {right, bottom}, {vertical ? left : p1.x(), bottom}});
}

void DrawVerticalHotkeyText(TCanvas& canvas, const QString& text, QPoint at)
{
    const QString plain = StripHotkey(text);
    canvas.TextOut(at.x(), at.y(), plain, 270);
    if (const int hotkey = HotkeyIndex(text); hotkey >= 0)
        canvas.FillRect(Bounds(at.x() - canvas.TextHeight() + 1,
                               at.y() + canvas.TextWidth(plain.left(hotkey)), 1,
                               canvas.TextWidth(plain.mid(hotkey, 1))),
                        canvas.Font.Color);
}

void DrawRoundRectPath(TGPGraphics& graphics, const glow::TGPPen& pen, int x, int y, int width, int height,
                       int radius)
{
    graphics.DrawPath(pen, glow::RoundRectPath(x, y, width, height, radius));
}

void DrawRectPath(TGPGraphics& graphics, const glow::TGPPen& pen, int x, int y, int width, int height)
{
    DrawRoundRectPath(graphics, pen, x, y, width, height, 0);
}

void DrawVistaShape(TCanvas& canvas, const TRect& rect, const TVistaShape& shape)
{
    DrawLowerHalf(canvas, rect, shape.Colors);
    DrawUpperHalf(canvas, rect, shape.Colors);

    TGPGraphics graphics(canvas);
    DrawRoundRectPath(graphics, {shape.Colors.BorderColor}, rect.Left, rect.Top, rect.Width() - 1,
                      rect.Height() - 1, shape.RoundEdges ? glow::kCornerRadius : 0);
    if (shape.Focus)
        glow::DrawFocusFrame(graphics, rect, glow::kCornerRadius);

    const auto [main, dropDown] =
        glow::SplitDropDown(rect, shape.DropDownPosition, shape.DropDown ? glow::kDropDownImageInset : 0);
    glow::DrawContent(canvas, shape.Content, main, main);
    if (!shape.DropDown)
        return;
    if (shape.DropDownLine)
        glow::DrawDropDownDivider(canvas, dropDown, shape.DropDownPosition, shape.Colors.BorderColor);
    glow::DrawArrow(canvas, glow::ArrowPosition(dropDown), shape.Content.Enabled ? clBlack : clGray, clNone,
                    true);
}

void DrawVistaGradient(TCanvas& canvas, const TRect& rect, const glow::TGlowColors& colors,
                       const QString& caption, const TFont& font, bool enabled, glow::TAntiAlias antiAlias)
{
    DrawVistaShape(canvas, rect,
                   {colors, {.Caption = caption, .Font = font, .Enabled = enabled, .AntiAlias = antiAlias}});
}

} // namespace pelmora::toolbars
