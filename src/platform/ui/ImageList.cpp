#include "platform/ui/ImageList.h"

namespace pelmora {

namespace {

template <class Map>
QImage MapPixels(const QImage& source, Map map)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, map);
    }
    return image;
}

} // namespace

TImageList::TImageList(QObject* owner, QSize size) : TPersistent(owner), size_(size) {}

int TImageList::Add(const QIcon& icon)
{
    Put(Count(), icon);
    return Count() - 1;
}

int TImageList::Add(const QImage& image)
{
    return Add(QIcon(QPixmap::fromImage(image)));
}

void TImageList::Put(int index, const QIcon& icon)
{
    icons_.resize(std::max(Count(), index + 1));
    icons_.at(index) = icon;
    Changed();
}

QIcon TImageList::Icon(int index) const
{
    return index >= 0 && index < Count() ? icons_[index] : QIcon();
}

QImage TImageList::Image(int index, qreal scale) const
{
    return Icon(index).pixmap(size_, scale).toImage();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    const QImage image = Image(index, canvas.Painter().device()->devicePixelRatio());
    canvas.StretchDraw(Bounds(x, y, Width(), Height()), enabled ? image : DisabledImage(image));
}

QImage TransparentImage(const QImage& bitmap)
{
    if (bitmap.isNull() || bitmap.hasAlphaChannel())
        return bitmap;
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    return MapPixels(bitmap, [key](QRgb pixel) { return pixel == key ? 0 : pixel; });
}

QImage SilhouetteImage(const QImage& image, TColor color)
{
    const QRgb rgb = ToQColor(color).rgb() & RGB_MASK;
    return MapPixels(image, [rgb](QRgb pixel) { return (pixel & ~RGB_MASK) | rgb; });
}

QImage DisabledImage(const QImage& image)
{
    return MapPixels(image, [](QRgb pixel) {
        const int grey = qGray(pixel);
        return qRgba(grey, grey, grey, qAlpha(pixel) / 2);
    });
}

} // namespace pelmora
