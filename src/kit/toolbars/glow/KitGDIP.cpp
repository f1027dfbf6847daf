#include "kit/toolbars/glow/KitGDIP.h"

#include <QBuffer>
#include <QImageReader>

namespace pelmora::glow {

namespace {

constexpr std::pair<const char*, TImageFormat> kImageFormats[] = {
    {"bmp", ifBmp}, {"jpeg", ifJpeg}, {"png", ifPng}, {"gif", ifGif}, {"tiff", ifTiff}, {"ico", ifIcon},
};

// Both gradients are laid out in a unit square and stretched, so that their bands follow the rectangle's
// shape.
QBrush Stretched(QBrush brush, const QRectF& rect)
{
    // Coordinates name the middles of pixels, so the first row has exactly the first colour.
    brush.setTransform(QTransform(rect.width(), 0, 0, rect.height(), rect.x() + 0.5, rect.y() + 0.5));
    return rect.isEmpty() ? QBrush() : brush;
}

} // namespace

TGPImage::TGPImage(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray name = reader.format();
    if (!reader.read(&pixels_)) {
        pixels_ = {};
        return;
    }
    for (const auto& [knownName, format] : kImageFormats)
        if (name == knownName)
            format_ = format;
}

void TGPGraphicsPath::JoinTo(QPointF point)
{
    if (path_.elementCount() == 0)
        path_.moveTo(point);
    else
        path_.lineTo(point);
}

TGPGraphicsPath& TGPGraphicsPath::AddLine(qreal x1, qreal y1, qreal x2, qreal y2)
{
    JoinTo({x1, y1});
    path_.lineTo(x2, y2);
    return *this;
}

TGPGraphicsPath& TGPGraphicsPath::AddArc(qreal x, qreal y, qreal width, qreal height, qreal startAngle,
                                         qreal sweepAngle)
{
    if (path_.elementCount() == 0)
        path_.arcMoveTo(x, y, width, height, -startAngle);
    path_.arcTo(x, y, width, height, -startAngle, -sweepAngle);
    return *this;
}

TGPGraphicsPath& TGPGraphicsPath::CloseFigure()
{
    path_.closeSubpath();
    return *this;
}

TGPGraphicsPath RoundRectPath(int x, int y, int width, int height, int radius)
{
    const int right = x + width;
    const int bottom = y + height;
    const int box = 2 * radius;
    return TGPGraphicsPath()
        .AddLine(x + radius, y, right - box, y)
        .AddArc(right - box, y, box, box, 270, 90)
        .AddLine(right, y + radius, right, bottom - box)
        .AddArc(right - box, bottom - box, box, box, 0, 90)
        .AddLine(right - box, bottom, x + radius, bottom)
        .AddArc(x, bottom - box, box, box, 90, 90)
        .AddLine(x, bottom - box, x, y + radius)
        .AddArc(x, y, box, box, 180, 90)
        .CloseFigure();
}

QBrush LinearGradientBrush(const QRectF& rect, TColor from, TColor to, TGDIPGradient kind)
{
    QLinearGradient gradient(kind == ggDiagonalBackward ? 1 : 0, 0, kind == ggDiagonalForward ? 1 : 0, 1);
    gradient.setStops({{0, ToQColor(ColorToRGB(from))}, {1, ToQColor(ColorToRGB(to))}});
    return Stretched(gradient, rect);
}

QBrush PathGradientBrush(const QRectF& ellipse, QPointF center, TColor centerColor, TColor surroundColor)
{
    if (ellipse.isEmpty())
        return {};
    constexpr qreal kRim = 0.998;
    const QPointF focus((center.x() - ellipse.x()) / ellipse.width(),
                        (center.y() - ellipse.y()) / ellipse.height());
    QRadialGradient gradient({0.5, 0.5}, 0.5, focus);
    const QColor surround = ToQColor(ColorToRGB(surroundColor));
    gradient.setStops({{0, ToQColor(ColorToRGB(centerColor))}, {kRim, surround}, {1, Qt::transparent}});
    return Stretched(gradient, ellipse);
}

void TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path)
{
    QPen stroke(ToQColor(pen.Color), pen.Width, pen.DashStyle, Qt::SquareCap, Qt::MiterJoin);
    if (pen.DashStyle == Qt::DotLine) {
        // Every other pixel, where Qt's own dots would straddle two.
        stroke.setCapStyle(Qt::FlatCap);
        stroke.setDashPattern({1, 1});
        stroke.setDashOffset(0.5);
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    // Qt's short cut for thin pens blurs corners, so the stroke is filled as a shape.
    painter_.fillPath(QPainterPathStroker(stroke).createStroke(path.Path().translated(0.5, 0.5)),
                      stroke.color());
    painter_.restore();
}

void TGPGraphics::FillRectangle(const QBrush& brush, const TRect& rect)
{
    if (!rect.IsEmpty())
        painter_.fillRect(rect.ToQRect(), brush);
}

void TGPGraphics::DrawImageRect(const TGPImage& image, const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(rect.ToQRect(), image.Pixels());
    painter_.restore();
}

} // namespace pelmora::glow
