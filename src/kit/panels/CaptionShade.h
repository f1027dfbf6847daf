#pragma once

#include "kit/panels/PanelTypes.h"
#include "platform/ui/Color.h"

#include <QImage>

namespace pelmora::panels {

/// Whether the shade is worked out pixel by pixel from the caption's colour.
constexpr bool IsComputedShade(TShadeType type)
{
    return type >= stNoise && type <= stVShadeInv;
}

/// The size of the shade bitmap for a caption bar of that thickness.
QSize ShadeSize(TCaptionPosition position, int thickness, QSize panel);

/// The colour under a pattern of light, in which 255 leaves it as it is; a channel that overflows wraps
/// around. It is a plain fill for the other shades, and for sizes at which the pattern is not defined.
QImage MakeShade(TShadeType type, QSize size, TColor color, int light, int grain);

} // namespace pelmora::panels
