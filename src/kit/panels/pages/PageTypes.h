#pragma once

#include <QObject>

namespace pelmora::pages {
Q_NAMESPACE

enum TGradientDirection { gdVertical, gdHorizontal };
Q_ENUM_NS(TGradientDirection)

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
Q_ENUM_NS(TTabPosition)

enum TTabStyle { tsClassic, tsDotNet, tsHalden };
Q_ENUM_NS(TTabStyle)

/// Whether the tabs stand along the left or the right edge, with their captions turned.
constexpr bool IsSideways(TTabPosition position)
{
    return position == tpLeft || position == tpRight;
}

} // namespace pelmora::pages
