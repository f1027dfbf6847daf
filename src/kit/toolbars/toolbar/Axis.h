#pragma once

#include "kit/toolbars/stylers/Types.h"
#include "platform/ui/Geometry.h"

namespace pelmora::toolbars {

/// The direction in which a dock, a toolbar or a button runs, so that one piece of code serves both.
struct TAxis {
    constexpr explicit TAxis(TDockAlign side) : Horizontal(side == daTop || side == daBottom) {}

    constexpr int Along(QPoint point) const { return Horizontal ? point.x() : point.y(); }
    constexpr int Across(QPoint point) const { return Horizontal ? point.y() : point.x(); }
    constexpr int Length(QSize size) const { return Horizontal ? size.width() : size.height(); }
    constexpr int Thickness(QSize size) const { return Horizontal ? size.height() : size.width(); }

    constexpr QPoint Point(int along, int across) const
    {
        return Horizontal ? QPoint(along, across) : QPoint(across, along);
    }
    constexpr QSize Size(int length, int thickness) const
    {
        return Horizontal ? QSize(length, thickness) : QSize(thickness, length);
    }
    /// Mirrors a rectangle that is laid out for the horizontal case; a second turn undoes it.
    constexpr TRect Turn(const TRect& rect) const
    {
        return Horizontal ? rect : TRect{rect.Top, rect.Left, rect.Bottom, rect.Right};
    }

    bool Horizontal;
};

} // namespace pelmora::toolbars
