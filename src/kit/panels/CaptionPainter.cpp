#include "kit/panels/CaptionPainter.h"

#include "kit/panels/CaptionLayout.h"
#include "kit/panels/CaptionShade.h"
#include "kit/panels/VisualStyles.h"
#include "kit/panels/pictures/Gradient.h"
#include "platform/ui/Strings.h"

#include <QPainterPath>

#include <algorithm>

namespace pelmora::panels {

namespace {

constexpr int kGradientSteps = 64;
constexpr int kCornerSize = 32;
constexpr int kThemedButtonSize = 14;
constexpr int kPlainButtonSize = 12;
constexpr int kTextRoomPerButton = 20;

QPainterPath RoundedRegion(const TRect& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect.ToQRect(), kCornerSize / 2, kCornerSize / 2);
    return path;
}

QPainterPath SquareRegion(const TRect& rect)
{
    QPainterPath path;
    path.addRect(rect.ToQRect());
    return path;
}

template <class Draw>
void DrawClipped(TCanvas& canvas, const QPainterPath& region, Draw draw)
{
    canvas.Painter().save();
    canvas.Painter().setClipPath(region, Qt::IntersectClip);
    draw();
    canvas.Painter().restore();
}

/// Lit from above.
void DrawRoundedOutline(TCanvas& canvas, const TRect& strip)
{
    const int half = strip.Height() / 2;
    for (const auto& [color, edge] : {std::pair(clGray, alTop), {clWhite, alBottom}}) {
        canvas.Pen = {color};
        DrawClipped(canvas, SquareRegion(CutEdge(strip, edge, half)),
                    [&] { canvas.RoundRect(strip, kCornerSize, kCornerSize); });
    }
}

/// Draws the frame of the shape and returns the region within it.
QPainterPath DrawShapeFrame(TCanvas& canvas, const TPanelCaption& caption, const TRect& strip)
{
    const auto [left, top, right, bottom] = strip;
    if (caption.Shape() == csRectangle) {
        if (caption.Flat())
            return SquareRegion(strip);
        canvas.Pen = {clGray};
        canvas.Polyline({{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}});
        canvas.Pen = {clWhite};
        canvas.Polyline({{right - 1, top}, {left, top}, {left, bottom - 1}});
        return SquareRegion(strip.Inflated(-1, -1));
    }

    DrawRoundedOutline(canvas, strip);
    const bool rounded = caption.Shape() == csRounded;
    if (!rounded) {
        canvas.Pen = {clWhite};
        canvas.Polyline({{left + strip.Width() / 2, top}, {left, top}, {left, bottom - 1}});
    }
    canvas.Pen = {clGray};
    canvas.Line(rounded ? left + kCornerSize / 2 : left, bottom - 1, right - kCornerSize / 2, bottom - 1);
    const TRect inside{rounded ? left : left + 1, top + 1, right - 1, bottom - 1};
    if (rounded)
        return RoundedRegion(inside);
    return RoundedRegion(inside).united(SquareRegion(CutEdge(inside, alRight, inside.Width() / 2)));
}

void DrawShade(TCanvas& canvas, const TPanelCaption& caption, const TRect& strip, const QImage& shade)
{
    const QPainterPath region = DrawShapeFrame(canvas, caption, strip);
    const QPoint corner = region.boundingRect().topLeft().toPoint();
    DrawClipped(canvas, region, [&] { canvas.Draw(corner.x(), corner.y(), shade); });
}

/// The bitmap keeps its size at one end of the strip, and its outermost pixels fill the rest.
void DrawExtendedBitmap(TCanvas& canvas, const TPanelCaption& caption, const TRect& strip, QSize panel)
{
    const QImage& bitmap = caption.Background();
    const int width = bitmap.width();
    const int height = bitmap.height();
    const auto extend = [&](const QRect& source, const TRect& target) {
        canvas.StretchDraw(target, bitmap.copy(source.intersected(bitmap.rect())));
    };
    const bool atStart = caption.ShadeType() == stBitmapRStretch;
    if (caption.Position() == cpTop && atStart) {
        canvas.Draw(strip.Left, strip.Top, bitmap);
        extend({width - 3, 0, 3, height}, {width, strip.Top, strip.Right, strip.Bottom});
    } else if (caption.Position() == cpTop) {
        const int rest = std::max(panel.width() - width, 0);
        canvas.Draw(strip.Left + rest, strip.Top, bitmap);
        extend({0, 0, 2, height}, {strip.Left, strip.Top, strip.Left + rest, strip.Bottom});
    } else if (atStart) {
        canvas.Draw(strip.Left, strip.Bottom - height, bitmap);
        extend({0, 0, width, 3}, CutEdge(strip, alBottom, height));
    } else {
        const int rest = std::max(panel.height() - height, 0);
        canvas.Draw(strip.Left, strip.Top, bitmap);
        extend({0, height - 3, width, 3}, {0, strip.Bottom - rest, strip.Right, strip.Bottom});
    }
}

void DrawBackground(TCanvas& canvas, const TPanelCaption& caption, const TCaptionState& state,
                    const QImage& shade)
{
    const bool atTop = caption.Position() == cpTop;
    TRect strip = state.Area;
    if (atTop)
        strip.Bottom = strip.Top + state.Thickness;
    else
        strip.Right = strip.Left + state.Thickness;
    if (strip.IsEmpty())
        return;

    canvas.Brush = {state.Collapsed ? caption.CloseColor() : caption.Color()};
    const TShadeType type = caption.ShadeType();
    if (state.Themed) {
        VisualStyles().DrawPart(canvas, tpCaption, tpsNormal, strip.Inflated(1, 1));
    } else if (IsComputedShade(type)) {
        DrawShade(canvas, caption, strip, shade);
    } else if (type == stBitmap) {
        canvas.StretchDraw(strip, caption.Background());
    } else if (type == stBitmapRStretch || type == stBitmapLStretch) {
        DrawExtendedBitmap(canvas, caption, strip, state.PanelSize);
    } else {
        if (!atTop && state.BorderShadow)
            strip.Bottom -= 3;
        DrawFill(canvas, caption.ColorTo() != clNone ? caption.Color() : canvas.Brush.Color,
                 caption.ColorTo(), kGradientSteps, strip, caption.GradientDirection() == gdHorizontal);
    }
}

/// A box at the button end of the area, `along` pixels from that end and `across` from the bar's outer edge.
TRect ButtonBox(const TRect& area, TAlign edge, QSize size, int along, int across)
{
    const auto at = [&](int x, int y) { return Bounds(x, y, size.width(), size.height()); };
    switch (edge) {
    case alRight: return at(area.Right - along - size.width(), area.Top + across);
    case alLeft: return at(area.Left + along, area.Top + across);
    case alTop: return at(area.Left + across, area.Top + along);
    default: return at(area.Left + across, area.Bottom - along - size.height());
    }
}

void DrawThemedButton(TCanvas& canvas, const TRect& area, TAlign edge, TThemePart part)
{
    VisualStyles().DrawPart(canvas, part, tpsNormal,
                            ButtonBox(area, edge, {kThemedButtonSize, kThemedButtonSize}, 2, 4));
}

void DrawGlyph(TCanvas& canvas, const TRect& area, TAlign edge, const QImage& glyph)
{
    canvas.StretchDraw(ButtonBox(area, edge, glyph.size(), 0, 2), TransparentImage(glyph));
}

/// The corners of the cross and of the triangle lie on the edges of this box.
TRect SymbolBox(const TRect& area, TAlign edge)
{
    return ButtonBox(area, edge, {6, 6}, 4, 4);
}

TColor ButtonColor(TColor normal, TColor hover, bool hot)
{
    return hot && hover != clNone ? hover : normal;
}

/// Null unless both glyphs are set.
QImage CloseGlyph(const TPanelCaption& caption, const TCaptionState& state)
{
    if (!HasCloseGlyphs(caption))
        return {};
    return state.Collapsed ? caption.CloseMinGlyph() : caption.CloseMaxGlyph();
}

TRect AreaBesideCloseButton(const TPanelCaption& caption, const TCaptionState& state)
{
    if (!caption.CloseButton())
        return state.Area;
    int size = kPlainButtonSize;
    if (state.Themed)
        size = kThemedButtonSize;
    else if (const QImage glyph = CloseGlyph(caption, state); !glyph.isNull())
        size = caption.Position() == cpTop ? glyph.width() : glyph.height();
    return CutEdge(state.Area, ButtonEdge(caption), size);
}

void DrawCloseButton(TCanvas& canvas, const TPanelCaption& caption, const TCaptionState& state)
{
    const TAlign edge = ButtonEdge(caption);
    if (state.Themed) {
        DrawThemedButton(canvas, state.Area, edge, tpCloseButton);
    } else if (const QImage glyph = CloseGlyph(caption, state); !glyph.isNull()) {
        DrawGlyph(canvas, state.Area, edge, glyph);
    } else {
        const TRect box = SymbolBox(state.Area, edge);
        canvas.Pen = {ButtonColor(caption.CloseButtonColor(), caption.CloseButtonHoverColor, state.CloseHot),
                      2};
        // A wide pen covers both ends of its line.
        canvas.Line(box.Left, box.Top, box.Right + 1, box.Bottom + 1);
        canvas.Line(box.Right, box.Top, box.Left - 1, box.Bottom + 1);
    }
}

/// Points to where the panel's far edge will go.
QPolygon Triangle(const TRect& box, TCaptionPosition position, bool collapsed)
{
    const int base = collapsed ? 1 : 4;
    const int tip = collapsed ? 4 : 1;
    const QPolygon corners = position == cpTop ? QPolygon({{0, base}, {6, base}, {3, tip}})
                                               : QPolygon({{base, 6}, {base, 0}, {tip, 3}});
    return corners.translated(box.TopLeft());
}

void DrawMinMaxButton(TCanvas& canvas, const TPanelCaption& caption, const TCaptionState& state)
{
    const TAlign edge = ButtonEdge(caption);
    const TRect area = AreaBesideCloseButton(caption, state);
    if (state.Themed) {
        DrawThemedButton(canvas, area, edge, state.Collapsed ? tpMaxButton : tpMinButton);
    } else if (const QImage& glyph = state.Collapsed ? caption.MaxGlyph : caption.MinGlyph; !glyph.isNull()) {
        DrawGlyph(canvas, area, edge, glyph);
    } else {
        const TColor color =
            ButtonColor(caption.MinMaxButtonColor(), caption.MinMaxButtonHoverColor, state.MinMaxHot);
        canvas.Pen = {color};
        canvas.Brush = {color};
        canvas.Polygon(Triangle(SymbolBox(area, edge), caption.Position(), state.Collapsed));
    }
}

} // namespace

TRect CaptionTextRect(const TPanelCaption& caption, const TCaptionState& state)
{
    const int buttons = caption.CloseButton() + caption.MinMaxButton();
    const TRect rect =
        CutEdge(AreaBesideCloseButton(caption, state), ButtonEdge(caption), buttons * kTextRoomPerButton);
    if (caption.Position() == cpTop)
        return {rect.Left + caption.Indent(), rect.Top + caption.TopIndent(), rect.Right,
                rect.Top + caption.Height()};
    return {rect.Left + caption.TopIndent(), rect.Top, rect.Left + caption.Height(),
            rect.Bottom - caption.Indent()};
}

void DrawCaption(TCanvas& canvas, const TPanelCaption& caption, const TCaptionState& state,
                 const QImage& shade, const THtmlOptions& html)
{
    DrawBackground(canvas, caption, state, shade);
    if (caption.CloseButton())
        DrawCloseButton(canvas, caption, state);
    if (caption.MinMaxButton())
        DrawMinMaxButton(canvas, caption, state);

    const TRect rect = CaptionTextRect(caption, state);
    canvas.Font = caption.Font();
    canvas.Brush = {clNone};
    if (caption.Position() == cpTop) {
        RenderHtmlText(canvas, caption.Text(), rect, html);
    } else if (!rect.IsEmpty()) {
        DrawClipped(canvas, SquareRegion(rect), [&] {
            canvas.TextOut(rect.Left, rect.Bottom - canvas.TextHeight(), StripHotkey(caption.Text()), 90);
        });
    }
}

} // namespace pelmora::panels
