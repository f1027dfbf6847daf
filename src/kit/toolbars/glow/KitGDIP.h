#pragma once

#include "kit/toolbars/glow/Types.h"
#include "platform/ui/Canvas.h"

#include <QBrush>
#include <QByteArray>
#include <QPainterPath>

namespace pelmora::glow {

enum TImageFormat { ifUnknown, ifBmp = 2, ifJpeg = 5, ifPng, ifGif, ifTiff, ifIcon = 10 };

/// An image decoded from the bytes of a file. Bytes that cannot be read, metafiles too, give one of size 0.
class TGPImage {
public:
    explicit TGPImage(const QByteArray& bytes = {});

    int GetWidth() const { return pixels_.width(); }
    int GetHeight() const { return pixels_.height(); }
    TImageFormat GetImageFormat() const { return format_; }
    const QImage& Pixels() const { return pixels_; }

private:
    QImage pixels_;
    TImageFormat format_ = ifUnknown;
};

/// A figure of lines and arcs, each joined to the one before. Angles run clockwise from three o'clock.
class TGPGraphicsPath {
public:
    TGPGraphicsPath& AddLine(qreal x1, qreal y1, qreal x2, qreal y2);
    TGPGraphicsPath& AddArc(qreal x, qreal y, qreal width, qreal height, qreal startAngle, qreal sweepAngle);
    TGPGraphicsPath& CloseFigure();

    const QPainterPath& Path() const { return path_; }

private:
    void JoinTo(QPointF point);

    QPainterPath path_;
};

/// The right edge is at `x + width` and the bottom edge at `y + height`.
TGPGraphicsPath RoundRectPath(int x, int y, int width, int height, int radius);

struct TGPPen {
    TColor Color = clBlack;
    qreal Width = 1;
    Qt::PenStyle DashStyle = Qt::SolidLine;
};

/// Runs down the rectangle, or from one of its upper corners to the opposite one.
QBrush LinearGradientBrush(const QRectF& rect, TColor from, TColor to, TGDIPGradient kind);
/// Runs from a point within the ellipse to its rim, and paints nothing outside it.
QBrush PathGradientBrush(const QRectF& ellipse, QPointF center, TColor centerColor, TColor surroundColor);

/// How a text lies in its rectangle. Hot keys are underlined.
struct TGPStringFormat {
    Qt::Alignment Alignment = Qt::AlignCenter;
    bool WordWrap = true;
    /// How a text that does not fit is cut.
    StringTrimming Trimming = StringTrimmingNone;
    TAntiAlias Rendering = aaClearType;
};

/// The box that the text takes within `layout`, with a margin of a sixth of the font's size on either side.
QRectF MeasureString(const QString& text, const TFont& font, const QRectF& layout,
                     const TGPStringFormat& format);

/// Anti-aliased drawing on a canvas, whose state it leaves as it is.
class TGPGraphics {
public:
    explicit TGPGraphics(TCanvas& canvas) : painter_(canvas.Painter()) {}

    /// The path runs through the middle of the pixels it names.
    void DrawPath(const TGPPen& pen, const TGPGraphicsPath& path);
    void FillRectangle(const QBrush& brush, const TRect& rect);
    void DrawString(const QString& text, const TFont& font, const QRectF& layout,
                    const TGPStringFormat& format);
    void DrawImageRect(const TGPImage& image, const TRect& rect);

private:
    QPainter& painter_;
};

} // namespace pelmora::glow
