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

enum TDockAlign { daLeft, daTop, daRight, daBottom };
Q_ENUM_NS(TDockAlign)

/// One bit for each `TDockAlign`.
enum TDockSide { dtLeft = 1, dtTop = 2, dtRight = 4, dtBottom = 8 };
Q_DECLARE_FLAGS(TDockableTo, TDockSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDockableTo)
Q_FLAG_NS(TDockableTo)

enum TCaptionPosition { cpTop, cpBottom };
Q_ENUM_NS(TCaptionPosition)

enum TGlyphPosition { gpLeft, gpTop, gpRight, gpBottom };
Q_ENUM_NS(TGlyphPosition)

enum TKitToolButtonStyle { tasButton, tasCheck };
Q_ENUM_NS(TKitToolButtonStyle)

enum TKitSeparatorStyle { ssOffice2003, ssBlank };
Q_ENUM_NS(TKitSeparatorStyle)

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
