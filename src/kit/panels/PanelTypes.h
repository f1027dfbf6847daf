#pragma once

#include <QObject>

namespace pelmora::panels {
Q_NAMESPACE

enum TGradientDirection { gdVertical, gdHorizontal };
Q_ENUM_NS(TGradientDirection)

enum TTextVAlignment { tvaTop, tvaCenter, tvaBottom };
Q_ENUM_NS(TTextVAlignment)

enum TBackGroundPosition {
    bpTopLeft,
    bpTopRight,
    bpBottomLeft,
    bpBottomRight,
    bpTiled,
    bpStretched,
    bpCenter
};
Q_ENUM_NS(TBackGroundPosition)

enum TCaptionPosition { cpTop, cpLeft };
Q_ENUM_NS(TCaptionPosition)

enum TCaptionButtonPosition { cbpRight, cbpLeft };
Q_ENUM_NS(TCaptionButtonPosition)

enum TCaptionShape { csRectangle, csRounded, csSemiRounded };
Q_ENUM_NS(TCaptionShape)

enum TShadeType {
    stNormal,
    stNoise,
    stDiagShade,
    stHShade,
    stVShade,
    stHBump,
    stVBump,
    stSoftBump,
    stHardBump,
    stLMetal,
    stRMetal,
    stIRadial,
    stORadial,
    stHShadeInv,
    stVShadeInv,
    stXPCaption,
    stBitmap,
    stBitmapRStretch,
    stBitmapLStretch
};
Q_ENUM_NS(TShadeType)

enum TPanelPositionLocation { clRegistry, clInifile };
Q_ENUM_NS(TPanelPositionLocation)

enum TKitPanelStyle {
    psXP,
    psFlat,
    psQVR,
    psClassic,
    psOffice2003Blue,
    psOffice2003Olive,
    psOffice2003Silver,
    psOffice2003Classic,
    psOffice2007Luna,
    psOffice2007Obsidian,
    psWhidbey,
    psWindowsXP,
    psCustom,
    psOffice2007Silver
};
Q_ENUM_NS(TKitPanelStyle)

enum TGroupStyle { gsVertical, gsHorizontal };
Q_ENUM_NS(TGroupStyle)

} // namespace pelmora::panels
