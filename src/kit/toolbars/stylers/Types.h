#pragma once

#include <QObject>

namespace pelmora::toolbars {
Q_NAMESPACE

enum TGradientDirection { gdHorizontal, gdVertical };
Q_ENUM_NS(TGradientDirection)

enum TBackGroundDisplay { bdTile, bdCenter, bdStretch };
Q_ENUM_NS(TBackGroundDisplay)

enum TDragGripStyle { dsDots, dsSingleLine, dsDoubleLine, dsFlatDots, dsNone };
Q_ENUM_NS(TDragGripStyle)

enum TPersistenceLocation { plRegistry, plIniFile };
Q_ENUM_NS(TPersistenceLocation)

/// The ordinals are the style codes of `IKitStyleTarget`.
enum TToolBarStyle {
    bsOffice2003Blue,
    bsOffice2003Silver,
    bsOffice2003Olive,
    bsOffice2003Classic,
    bsOffice2007Luna,
    bsOffice2007Obsidian,
    bsWindowsXP,
    bsWhidbeyStyle,
    bsCustom,
    bsOffice2007Silver,
    bsOfficeXP,
};
Q_ENUM_NS(TToolBarStyle)

enum TToolBarFantasyStyle {
    bsArctic,
    bsAquaBlue,
    bsChocolate,
    bsMacOS,
    bsSilverFox,
    bsSoftSand,
    bsTerminalGreen,
    bsTextured,
    bsWindowsClassic,
    bsUser,
    bsWhidbey,
};
Q_ENUM_NS(TToolBarFantasyStyle)

} // namespace pelmora::toolbars
