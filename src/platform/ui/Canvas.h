#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <optional>

namespace pelmora {

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    Qt::PenStyle Style = Qt::SolidLine;
};

/// `clNone` is the hollow brush.
struct TBrush {
    TColor Color = clWhite;
};

/// Pixel-exact drawing on a `QPainter`: no anti-aliasing, and right edges, bottom edges and line ends are
/// left out.
class TCanvas {
public:
    explicit TCanvas(QPaintDevice& device);
    explicit TCanvas(QPainter& painter);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    /// For clipping, transforms and anti-aliased drawing.
    QPainter& Painter() { return painter_; }

    void MoveTo(int x, int y) { penPosition_ = {x, y}; }
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Polyline(const QPolygon& points);
    void SetPixel(int x, int y, TColor color);

    /// Shapes are filled with the brush and outlined with the pen.
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);
    void Polygon(const QPolygon& points);

    void FillRect(const TRect& rect) { FillRect(rect, Brush.Color); }
    void FillRect(const TRect& rect, TColor color);
    void FrameRect(const TRect& rect, TColor color);
    /// Draws a bevel along the inside of the rectangle and returns what lies within it.
    TRect Frame3D(TRect rect, TColor topLeft, TColor bottomRight, int width = 1);
    void DrawFocusRect(const TRect& rect);

    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const TRect& rect, const QImage& image);

    /// Text never fills its background. (x, y) is its top left corner; it turns about that,
    /// counter-clockwise.
    void TextOut(int x, int y, const QString& text, int degrees = 0);
    /// The flags are `Qt::AlignmentFlag` and `Qt::TextFlag`; `Qt::TextShowMnemonic` underlines the hot key.
    void DrawText(const TRect& rect, const QString& text, int flags);
    int TextWidth(const QString& text) const;
    int TextHeight() const;

private:
    QPen OutlinePen() const;

    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    QPoint penPosition_;
};

/// Measuring needs no canvas.
int TextWidth(const TFont& font, const QString& text);
int TextHeight(const TFont& font);
/// The room that `TCanvas::DrawText` needs; the width matters with `Qt::TextWordWrap`.
QSize MeasureText(const TFont& font, const QString& text, int flags, int width = 0);
/// The text, cut to end in "..." when it is wider than `width`.
QString EllipsisText(const TFont& font, const QString& text, int width, int flags = 0);

} // namespace pelmora
