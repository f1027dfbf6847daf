#pragma once

#include "platform/system/Exception.h"
#include "platform/ui/Geometry.h"

#include <QImage>

namespace pelmora::menus {

/// An indexed colour property was read or written with an index that it does not have.
class EInvalidPropertyIndex : public Exception {
public:
    explicit EInvalidPropertyIndex(int index)
        : Exception("Invalid property index " + std::to_string(index) + ".")
    {
    }
};

/// The room that the picture takes on a canvas.
inline TRect GraphicRect(const QImage& graphic)
{
    return FromQRect(QRect(QPoint(), graphic.deviceIndependentSize().toSize()));
}

} // namespace pelmora::menus
