#pragma once

#include "kit/toolbars/glow/Types.h"
#include "platform/ui/Color.h"

namespace pelmora::glow {

/// The look of a face in one state: a gradient for the upper half, its mirror for the lower, and the border.
struct TGlowColors {
    TColor Color;
    TColor ColorTo;
    TColor ColorMirror;
    TColor ColorMirrorTo;
    TColor BorderColor;
    TGDIPGradient Gradient = ggVertical;
    TGDIPGradient GradientMirror = ggVertical;

    friend bool operator==(const TGlowColors&, const TGlowColors&) = default;
};

/// A negative percentage darkens. A positive one lifts the channels that are 0 to it and leaves the others.
TColor ColorShade(TColor color, int percent);
TColor ColorShadeRGB(TColor color, int red, int green, int blue);

/// `percent` of the first colour and the rest of the second. Outside 1 to 99 it is one of them, as given.
TColor BlendColor(TColor first, TColor second, int percent);

/// Opaque, as 0xAARRGGBB.
QRgb ColorToARGB(TColor color);

} // namespace pelmora::glow
