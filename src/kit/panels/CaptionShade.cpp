#include "kit/panels/CaptionShade.h"

#include "platform/ui/Geometry.h"

#include <QRandomGenerator>

#include <algorithm>

namespace pelmora::panels {

namespace {

int Random(qint64 range)
{
    return range > 0 ? QRandomGenerator::global()->bounded(static_cast<int>(range)) : 0;
}

/// Works out one shade bitmap. The light has no upper limit, hence the wide integers.
class TShader {
public:
    TShader(QImage& image, TColor color, int light, int grain)
        : image_(image), width_(image.width()), height_(image.height()), color_(ToQColor(ColorToRGB(color))),
          light_(light), grain_(grain)
    {
    }

    bool IsDefined(TShadeType type) const;
    void Paint(TShadeType type);

private:
    qint64 Intensity(TShadeType type, int x, int y) const;
    qint64 Diagonal(int x, int y, int factor, int underlying) const;
    qint64 Bump(qint64 cube, int factor) const { return light_ - (cube * factor / 128 + 128) / 2; }
    qint64 HardBump(int x, int y) const;
    qint64 Radial(int x, int y, bool inward) const;
    void Scratch(int slope);
    void SetPixel(int x, int y, qint64 intensity);

    /// A wave across the bitmap, from about -127 to 127.
    static qint64 Cube(qint64 position, qint64 extent)
    {
        const qint64 t = 255 * position / extent - 127;
        return t * t * t / 128 / 128;
    }

    QImage& image_;
    qint64 width_;
    qint64 height_;
    QColor color_;
    qint64 light_;
    int grain_;
};

bool TShader::IsDefined(TShadeType type) const
{
    if (type == stIRadial || type == stORadial)
        return width_ != height_;
    if (type == stHardBump)
        return width_ >= 6 && height_ >= 2;
    return IsComputedShade(type);
}

void TShader::Paint(TShadeType type)
{
    if (type == stLMetal || type == stRMetal)
        Scratch(type == stLMetal ? 1 : -1);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, Intensity(type, x, y));
}

qint64 TShader::Intensity(TShadeType type, int x, int y) const
{
    switch (type) {
    case stNoise: return light_ - (Random(grain_) + 128) / 2;
    case stDiagShade: return Diagonal(x, y, 129, 255);
    case stHShade: return light_ - (239 * (width_ - x) / width_ + 8) / 2;
    case stHShadeInv: return light_ - (239 * x / width_ + 8) / 2;
    case stVShade: return light_ - (239 * y / height_ + 8) / 4;
    case stVShadeInv: return light_ - (239 * (height_ - y) / height_ + 8) / 4;
    case stHBump: return Bump(Cube(width_ - x, width_), 120);
    case stVBump: return Bump(Cube(y, height_), 120);
    case stSoftBump:
        return light_ -
               std::clamp<qint64>((Cube(y, height_) + Cube(width_ - x, width_)) * 120 / 128 + 128, 8, 247) /
                   2;
    case stHardBump: return HardBump(x, y);
    case stLMetal:
    case stRMetal: return Diagonal(x, y, 120, qBlue(image_.pixel(x, y)));
    default: return Radial(x, y, type == stIRadial);
    }
}

qint64 TShader::Diagonal(int x, int y, int factor, int underlying) const
{
    return light_ - (factor * x / width_ + (light_ - underlying) + factor * y / height_) / 2;
}

/// A vertical bump between two curved ends.
qint64 TShader::HardBump(int x, int y) const
{
    const qint64 endWidth = std::min<qint64>(16, width_ / 6);
    const qint64 dx = x - width_ / 2;
    const qint64 dy = y - height_ / 2;
    const qint64 endStart = dy * dy * endWidth / (height_ * height_ / 4) + width_ / 2 - endWidth;
    if (dx + endStart < 0)
        return light_ - (247 - x * 128 / endWidth) / 2;
    if (dx > endStart)
        return light_ - ((width_ - x) * 128 / endWidth + 8) / 2;
    return Bump(Cube(y, height_), 112);
}

qint64 TShader::Radial(int x, int y, bool inward) const
{
    const qint64 reach = std::abs(width_ - height_);
    const int distance = Round(std::hypot(width_ / 2 - std::min<qint64>(x, width_ - x),
                                          height_ / 2 - std::min<qint64>(y, height_ - y)));
    return std::llrint(1.0 * (inward ? reach - distance : distance) / reach * light_);
}

/// Brushes the bitmap with short diagonal strokes, which fall to the right for a slope of 1.
void TShader::Scratch(int slope)
{
    constexpr int kStrokes = 251;
    const auto within = [](int position, int direction, qint64 extent) {
        return direction > 0 ? position < extent : position > 0;
    };
    image_.fill(Qt::white);
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const QPoint centre(Random(width_), Random(height_));
        const int length = Random(std::min(width_, height_) / 2);
        const qint64 intensity = light_ - Random(40);
        for (const QPoint direction : {QPoint(slope, 1), QPoint(-slope, -1)}) {
            for (int i = 0; i < length; ++i) {
                const QPoint pixel = centre + direction * i;
                if (within(pixel.x(), direction.x(), width_) && within(pixel.y(), direction.y(), height_))
                    SetPixel(pixel.x(), pixel.y(), intensity);
            }
        }
    }
}

void TShader::SetPixel(int x, int y, qint64 intensity)
{
    const auto lit = [=](int channel) { return static_cast<int>((channel * intensity / 255) & 255); };
    image_.setPixel(x, y, qRgb(lit(color_.red()), lit(color_.green()), lit(color_.blue())));
}

} // namespace

QSize ShadeSize(TCaptionPosition position, int thickness, QSize panel)
{
    // No screen shows more, and the bitmap must not take all memory.
    constexpr QSize kLargest(16384, 2048);
    const int length = position == cpTop ? panel.width() : panel.height();
    const QSize size = QSize(length > 0 ? length : 100, thickness > 0 ? thickness : 20).boundedTo(kLargest);
    return position == cpTop ? size : size.transposed();
}

QImage MakeShade(TShadeType type, QSize size, TColor color, int light, int grain)
{
    QImage image(size, QImage::Format_RGB32);
    TShader shader(image, color, light, grain);
    if (shader.IsDefined(type))
        shader.Paint(type);
    else
        image.fill(ToQColor(ColorToRGB(color)));
    return image;
}

} // namespace pelmora::panels
