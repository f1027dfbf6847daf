#pragma once

#include <QObject>

namespace pelmora::glow {
Q_NAMESPACE

enum TAntiAlias { aaNone, aaClearType, aaAntiAlias };
Q_ENUM_NS(TAntiAlias)

enum StringTrimming {
    StringTrimmingNone,
    StringTrimmingCharacter,
    StringTrimmingWord,
    StringTrimmingEllipsisCharacter,
    StringTrimmingEllipsisWord,
    StringTrimmingEllipsisPath,
};
Q_ENUM_NS(StringTrimming)

enum TGDIPGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };
Q_ENUM_NS(TGDIPGradient)

enum TButtonPosition { bpStandalone, bpLeft, bpMiddle, bpRight };
Q_ENUM_NS(TButtonPosition)

enum TButtonLayout {
    blGlyphLeft,
    blGlyphTop,
    blGlyphRight,
    blGlyphBottom,
    blGlyphLeftAdjusted,
    blGlyphRightAdjusted,
    blGlyphTopAdjusted,
    blGlyphBottomAdjusted,
};
Q_ENUM_NS(TButtonLayout)

enum TDropDownPosition { dpRight, dpBottom };
Q_ENUM_NS(TDropDownPosition)

enum TDropDownDirection { ddDown, ddRight };
Q_ENUM_NS(TDropDownDirection)

enum TFocusType { ftBorder, ftHot, ftHotBorder, ftNone };
Q_ENUM_NS(TFocusType)

enum TShortCutHintPos { shpLeft, shpTop, shpRight, shpBottom };
Q_ENUM_NS(TShortCutHintPos)

enum TKitButtonStyle { bsButton, bsCheck };
Q_ENUM_NS(TKitButtonStyle)

enum TGlowButtonState { gsNormal, gsHot, gsDown };
Q_ENUM_NS(TGlowButtonState)

} // namespace pelmora::glow
