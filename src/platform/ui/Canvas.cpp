#include "platform/ui/Canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace pelmora {

namespace {

// A one-pixel outline runs through the middle of the outermost pixels, at any scale factor.
QRectF OutlineBox(const TRect& rect)
{
    return QRectF(rect.ToQRect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

TCanvas::TCanvas(QPaintDevice& device) : ownPainter_(std::in_place, &device), painter_(*ownPainter_) {}

TCanvas::TCanvas(QPainter& painter) : painter_(painter) {}

QPen TCanvas::OutlinePen() const
{
    return {ToQColor(Pen.Color), std::max(1.0, 1.0 * Pen.Width), Pen.Style, Qt::SquareCap, Qt::MiterJoin};
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = std::exchange(penPosition_, {x, y});
    const QPoint run = penPosition_ - from;
    const int length = std::max(std::abs(run.x()), std::abs(run.y()));
    if (length == 0 || Pen.Style == Qt::NoPen)
        return;
    if (Pen.Style != Qt::SolidLine) {
        painter_.setPen(OutlinePen());
        painter_.drawLine(QLineF(from, penPosition_ - QPointF(run) / length).translated(0.5, 0.5));
        return;
    }

    // Filled squares stay sharp and in place on a scaled screen, where a stroked line would not.
    const int width = std::max(1, Pen.Width);
    const auto dot = [&](int step) {
        const QPoint centre = from + (QPointF(run) * step / length).toPoint();
        return QRect(centre.x() - width / 2, centre.y() - width / 2, width, width);
    };
    if (run.x() == 0 || run.y() == 0) {
        FillRect(FromQRect(dot(0).united(dot(length - 1))), Pen.Color);
        return;
    }
    for (int step = 0; step < length; ++step)
        FillRect(FromQRect(dot(step)), Pen.Color);
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Polyline(const QPolygon& points)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    FillRect(Bounds(x, y, 1, 1), color);
}

void TCanvas::Rectangle(const TRect& rect)
{
    const TRect box{std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom),
                    std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
    if (box.IsEmpty())
        return;
    FillRect(box);
    if (Pen.Style == Qt::SolidLine && Pen.Width <= 1) {
        FrameRect(box, Pen.Color);
        return;
    }
    painter_.setPen(OutlinePen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(OutlineBox(box));
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight)
{
    painter_.setPen(OutlinePen());
    painter_.setBrush(ToQColor(Brush.Color));
    // Unscaled, Qt strokes the pixels to the right of and below a coordinate.
    const bool unscaled = painter_.device()->devicePixelRatio() == 1;
    const QRectF box = unscaled ? OutlineBox(rect).translated(-0.5, -0.5) : OutlineBox(rect);
    painter_.drawRoundedRect(box, cornerWidth / 2.0, cornerHeight / 2.0);
}

void TCanvas::Ellipse(const TRect& rect)
{
    RoundRect(rect, rect.Width(), rect.Height());
}

void TCanvas::Polygon(const QPolygon& points)
{
    if (points.isEmpty())
        return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(Brush.Color));
    painter_.drawPolygon(QPolygonF(points).translated(0.5, 0.5));
    Polyline(QPolygon(points) << points.first());
}

void TCanvas::FillRect(const TRect& rect, TColor color)
{
    if (color != clNone && !rect.IsEmpty())
        painter_.fillRect(rect.ToQRect(), ToQColor(color));
}

void TCanvas::FrameRect(const TRect& rect, TColor color)
{
    Frame3D(rect, color, color);
}

TRect TCanvas::Frame3D(TRect rect, TColor topLeft, TColor bottomRight, int width)
{
    for (; width > 0 && !rect.IsEmpty(); --width, rect = rect.Inflated(-1, -1)) {
        FillRect({rect.Left, rect.Top, rect.Right - 1, rect.Top + 1}, topLeft);
        FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1}, topLeft);
        FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
        FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    }
    return rect;
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    const auto dot = [this](int x, int y) {
        if ((x + y) % 2 != 0)
            SetPixel(x, y, cl3DDkShadow);
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        dot(x, rect.Bottom - 1);
    }
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        dot(rect.Left, y);
        dot(rect.Right - 1, y);
    }
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    painter_.drawImage(x, y, image);
}

void TCanvas::StretchDraw(const TRect& rect, const QImage& image)
{
    if (!rect.IsEmpty())
        painter_.drawImage(rect.ToQRect(), image);
}

void TCanvas::TextOut(int x, int y, const QString& text, int degrees)
{
    const QFont font = Font.ToQFont();
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-degrees);
    painter_.setFont(font);
    painter_.setPen(ToQColor(Font.Color));
    painter_.drawText(0, QFontMetrics(font).ascent(), text);
    painter_.restore();
}

void TCanvas::DrawText(const TRect& rect, const QString& text, int flags)
{
    painter_.setFont(Font.ToQFont());
    painter_.setPen(ToQColor(Font.Color));
    painter_.drawText(rect.ToQRect(), flags, text);
}

int TCanvas::TextWidth(const QString& text) const
{
    return pelmora::TextWidth(Font, text);
}

int TCanvas::TextHeight() const
{
    return pelmora::TextHeight(Font);
}

int TextWidth(const TFont& font, const QString& text)
{
    return QFontMetrics(font.ToQFont()).horizontalAdvance(text);
}

int TextHeight(const TFont& font)
{
    return QFontMetrics(font.ToQFont()).height();
}

QSize MeasureText(const TFont& font, const QString& text, int flags, int width)
{
    return QFontMetrics(font.ToQFont()).boundingRect(0, 0, width, 0, flags, text).size();
}

QString EllipsisText(const TFont& font, const QString& text, int width, int flags)
{
    return QFontMetrics(font.ToQFont()).elidedText(text, Qt::ElideRight, width, flags);
}

} // namespace pelmora
