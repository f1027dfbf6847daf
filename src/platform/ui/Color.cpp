#include "platform/ui/Color.h"

#include "platform/ui/Geometry.h"

#include <array>

namespace pelmora {

namespace {

// By index, from clScrollBar to clInfoBk. The themes are all light, so these do not follow a dark desktop.
constexpr std::array<TColor, 25> kSystemColors = {
    0xC8C8C8, 0x984E00, 0xC56A31, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0xFFFFFF, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xC56A31, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x808080,
    0x000000, 0xF8E4D8, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF,
};

template <class Mix>
TColor MixChannels(TColor a, TColor b, Mix mix)
{
    return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color.Value < clScrollBar.Value)
        return color.Value & 0xFFFFFF;
    const std::size_t index = color.Value & 0xFF;
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}

int RedOf(TColor color)
{
    return static_cast<int>(ColorToRGB(color).Value & 255);
}

int GreenOf(TColor color)
{
    return static_cast<int>(ColorToRGB(color).Value >> 8 & 255);
}

int BlueOf(TColor color)
{
    return static_cast<int>(ColorToRGB(color).Value >> 16 & 255);
}

QColor ToQColor(TColor color)
{
    return color == clNone ? QColor(Qt::transparent) : QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor& color)
{
    return color.alpha() == 0 ? clNone : Rgb(color.red(), color.green(), color.blue());
}

TColor BlendColor(TColor first, TColor second, int percent)
{
    if (percent == 100)
        return first;
    return MixChannels(first, second, [=](int a, int b) {
        return Round((percent * 1.0 * a + (100.0 - percent) * b) / 100);
    });
}

TColor BandColor(TColor from, TColor to, int band, int steps)
{
    return MixChannels(from, to, [=](int a, int b) { return a + Round(1.0 * band * (b - a) / steps); });
}

} // namespace pelmora
