#pragma once

#include "support/ui/Ui.h"

#include <QBuffer>

/// Small pictures, and ways to find them again in what was drawn.
namespace pelmora::test {

inline QImage SolidImage(QSize size, TColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(color));
    return image;
}

inline QByteArray FileBytes(const QImage& image, const char* format = "bmp")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, format);
    return bytes;
}

/// A screen of 8 by 6 with three frames of one pixel: red at (1, 1), lime at (2, 2) and blue at (3, 3).
inline QByteArray AnimatedGif()
{
    QByteArray gif = "GIF89a" + QByteArray::fromHex("0800 0600 810000 ffffff ff0000 00ff00 0000ff");
    for (const char* frame : {"0100 0100 0100 0100 00 02 024c01 00", "0200 0200 0100 0100 00 02 025401 00",
                              "0300 0300 0100 0100 00 02 025c01 00"})
        gif += QByteArray::fromHex("21f904 00000000 00 2c") + QByteArray::fromHex(frame);
    return gif + ';';
}

/// The smallest rectangle that holds all pixels that are wanted; all zero when there is none.
inline TRect BoundsOf(const QImage& image, const std::function<bool(TColor)>& wanted)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(PixelAt(image, x, y)))
                bounds |= QRect(x, y, 1, 1);
    return FromQRect(bounds);
}

inline TRect BoundsOf(const QImage& image, TColor color)
{
    return BoundsOf(image, [=](TColor pixel) { return pixel == ColorToRGB(color); });
}

} // namespace pelmora::test
