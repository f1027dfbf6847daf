#include "kit/toolbars/glow/GlowColors.h"

#include "platform/ui/Geometry.h"

#include <algorithm>

namespace pelmora::glow {

namespace {

int ShadeChannel(int channel, int percent)
{
    if (channel == 0)
        return std::clamp(percent, 0, 255);
    return Round(std::clamp(100 + percent, 0, 100) * channel / 100.0);
}

} // namespace

TColor ColorShade(TColor color, int percent)
{
    return ColorShadeRGB(color, percent, percent, percent);
}

TColor ColorShadeRGB(TColor color, int red, int green, int blue)
{
    return Rgb(ShadeChannel(RedOf(color), red), ShadeChannel(GreenOf(color), green),
               ShadeChannel(BlueOf(color), blue));
}

TColor BlendColor(TColor first, TColor second, int percent)
{
    return percent < 1 ? second : pelmora::BlendColor(first, second, std::min(percent, 100));
}

QRgb ColorToARGB(TColor color)
{
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace pelmora::glow
