#pragma once

#include <QObject>

namespace pelmora::menus {
Q_NAMESPACE

enum TGradientDirection { gdVertical, gdHorizontal };
Q_ENUM_NS(TGradientDirection)

enum TGradientType { gtLeft, gtRight, gtBoth };
Q_ENUM_NS(TGradientType)

enum TSideBarVisibleIn { viFirstVisible, viFirstLevel, viAnyLevel };
Q_ENUM_NS(TSideBarVisibleIn)

enum TDirection { dDownToUp, dUpToDown };
Q_ENUM_NS(TDirection)

enum TBackgroundPosition {
    bpTopLeft,
    bpTopRight,
    bpBottomLeft,
    bpBottomRight,
    bpTopCenter,
    bpBottomCenter,
    bpTiled,
    bpStretched,
    bpCenter,
    bpXY
};
Q_ENUM_NS(TBackgroundPosition)

enum TOfficeStyle {
    osOffice2003Blue,
    osOffice2003Silver,
    osOffice2003Olive,
    osOfficeXP,
    osOffice2007Luna,
    osOffice2007Obsidian,
    osCustom,
    osOffice2007Silver
};
Q_ENUM_NS(TOfficeStyle)

enum TFantasyStyle {
    fsArctic,
    fsAquaBlue,
    fsChocolate,
    fsMacOS,
    fsSilverFox,
    fsSoftSand,
    fsTerminalGreen,
    fsTextured,
    fsWindowsClassic,
    fsWhidbey,
    fsCustom
};
Q_ENUM_NS(TFantasyStyle)

} // namespace pelmora::menus
