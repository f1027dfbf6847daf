#include "kit/toolbars/stylers/Schemes.h"

namespace pelmora::toolbars {

namespace {

constexpr TColor kIce = clInactiveCaptionText;

constexpr TScheme kArctic = {
    .Color = {clWhite, clNone, gdHorizontal, 64},
    .DockColor = {clWhite, kIce, gdVertical, 128},
    .FontColor = clBlack,
    .RightHandle = {clWhite, kIce, kIce, clSilver, clWhite, clSilver},
    .Caption = {kIce, kIce, kIce, clBlack},
    .Button = {clWhite, kIce, clNone, clNone, kIce, clWhite, clWhite, kIce},
    .ButtonBorder = {kKeep, clNone, clSilver, clSilver},
    .ButtonText = {clSilver, clSilver, clBlack, kIce},
    .DragGrip = dsFlatDots,
};

constexpr TScheme kAquaBlue = {
    .Color = {clMenu, clMenu, gdHorizontal, 64},
    .DockColor = {clWhite, clWhite, gdVertical, 128},
    .FontColor = 0x26B0FB,
    .RightHandle = {0xD08130, 0xFEF17E, 0xE6E0B0, 0xF9FFBF, 0xE6E0B0, 0xFEF17E},
    .Caption = {0xE6E0B0, 0xE6E0B0, 0xE6E0B0, 0xD08130},
    .Button = {0xD08130, 0xFEF17E, 0xE6E0B0, 0xF9FFBF, 0xE6E0B0, 0xF9FFBF, 0xFEF17E, 0xD08130},
    .ButtonBorder = {clNone, clNone, clNone, clNone},
    .ButtonText = {clBlack, 0xD08130, 0x0080FF, 0xD08130},
    .DragGrip = dsSingleLine,
};

constexpr TScheme kChocolate = {
    .Color = {0xD7EDED, 0x8AC2C1, gdVertical, 64},
    .DockColor = {0xD9FFFF, 0xC1FFFE, gdVertical, 128},
    .FontColor = clMaroon,
    .RightHandle = {0xD7EDED, 0x8AC2C1, 0xD9FFFF, 0x8AC2C1, 0xD9FFFF, 0xC1FFFE},
    .Caption = {clMaroon, clMaroon, clMaroon, 0xC1FFFE},
    .Button = {clBtnFace, clWhite, 0xD9FFFF, 0xC1FFFE, clBtnFace, clWhite, 0xD9FFFF, 0xC1FFFE},
    .ButtonBorder = {kKeep, 0x94CCCB, 0x94CCCB, 0x7A868A},
    .ButtonText = {clMaroon, clMaroon, 0x7A868A, 0x7A868A},
};

constexpr TScheme kMacOS = {
    .Color = {clWhite, 0xF3F3F3, gdVertical, 64},
    .DockColor = {0xF3F3F3, clWhite, gdVertical, 128},
    .FontColor = clBlack,
    .RightHandle = {clWhite, 0xF3F3F3, clSilver, 0xBBBBBB, 0xF19546, 0xC34907},
    .Caption = {0xF3F3F3, clWhite, 0xF3F3F3, clGray},
    .Button = {clWhite, 0xF3F3F3, clSilver, 0xBBBBBB, 0xF19546, 0xC34907, 0xF19546, clWhite},
    .ButtonBorder = {clGray, clNone, clNone, clNone},
    .ButtonText = {0x0000B0, clBlack, clWhite, clWhite},
    .DragGrip = dsDoubleLine,
};

constexpr TScheme kSilverFox = {
    .Color = {clWhite, 0xC5BAB7, gdVertical, 64},
    .DockColor = {0xD1C9C8, 0xD1C9C8, gdVertical, 128},
    .FontColor = clBlack,
    .RightHandle = {clWhite, 0xC5BAB7, 0xD2BDB5, clNone, 0xF1F3F4, clNone},
    .Caption = {0xE4DCDA, clNone, clSilver, clBlack},
    .Button = {clWhite, 0xC5BAB7, 0xD2BDB5, clNone, 0xF1F3F4, clNone, clWhite, clGray},
    .ButtonBorder = {clNone, 0x6A240A, 0x666666, clNone},
    .ButtonText = {clBlack, 0x0000B0, clBlack, clBlack},
};

constexpr TScheme kSoftSand = {
    .Color = {clWhite, 0xE7F7FF, gdVertical, 64},
    .DockColor = {0xE7F7FF, clWhite, gdHorizontal, 128},
    .FontColor = clGray,
    .RightHandle = {0xE7F7FF, clNone, 0xB5DEF7, clNone, 0xE7F7FF, 0xB5DEF7},
    .Caption = {0xE7F7FF, 0xE7F7FF, clNone, 0x0884BD},
    .Button = {0xE7F7FF, clNone, 0xE7F7FF, clNone, 0xE7F7FF, clNone, 0xB5DEF7, 0xE7F7FF},
    .ButtonBorder = {clGray, clNone, clBlack, clNone},
    .ButtonText = {0x0000B0, 0x0884BD, 0x0884BD, 0x0884BD},
    .DragGrip = dsFlatDots,
};

constexpr TScheme kTerminalGreen = {
    .Color = {clWindow, clNone, gdHorizontal, 64},
    .DockColor = {clMenu, clMenu, gdVertical, 128},
    .FontColor = clGreen,
    .RightHandle = {0xD0ECD0, clNone, 0x90D890, clNone, clGreen, clNone},
    .Caption = {clBlack, clNone, clGreen, clLime},
    .Button = {clWindow, clNone, 0xD0ECD0, clNone, 0x90D890, clNone, 0xB0E2B0, clNone},
    .ButtonBorder = {clNone, clGreen, clGreen, clGreen},
    .ButtonText = {clGreen, clGreen, clBlack, clBlack},
    .DragGrip = dsDoubleLine,
    .RoundedCorners = false,
};

constexpr TScheme kTextured = {
    .Color = {0xCFD5F3, 0xCFD5F3, gdVertical, 64},
    .DockColor = {0xCFD5F3, clNone, gdVertical, 128},
    .FontColor = 0x283060,
    .RightHandle = {0xB4BCE8, clNone, 0xE6EAFA, 0xB4BCE8, 0x8E9AD8, 0xB4BCE8},
    .Caption = {0x6070B4, clNone, 0x485694, clWhite},
    .Button = {0xCFD5F3, clNone, 0xE6EAFA, clNone, 0xA0AAE0, clNone, 0xB4BCE8, clNone},
    .ButtonBorder = {clNone, 0x6070B4, 0x485694, 0x6070B4},
    .ButtonText = {0x283060, 0x283060, clBlack, clBlack},
    .DragGrip = dsFlatDots,
    .RoundedCorners = false,
};

constexpr TScheme kWindowsClassic = {
    .Color = {clMenu, clMenu, gdHorizontal, 64},
    .DockColor = {clMenu, clMenu, gdVertical, 128},
    .FontColor = clMenuText,
    .RightHandle = {clMenu, clNone, cl3DLight, clNone, clBtnShadow, clNone},
    .Button = {clMenu, clNone, cl3DLight, clNone, clScrollBar, clNone, clBtnHighlight, clNone},
    .ButtonBorder = {clNone, clBtnShadow, cl3DDkShadow, clBtnShadow},
    .ButtonText = {clBtnText, clBtnText, clBtnText, clBtnText},
    .DragGrip = dsSingleLine,
    .RoundedCorners = false,
};

std::optional<TScheme> Whidbey()
{
    std::optional<TScheme> scheme = SchemeOf(bsWhidbeyStyle);
    scheme->Groups->DisabledTab = KeepAll<4>();
    scheme->Groups->DisabledTabText = clSilver;
    return scheme;
}

} // namespace

std::optional<TScheme> SchemeOf(TToolBarFantasyStyle style)
{
    switch (style) {
    case bsArctic: return kArctic;
    case bsAquaBlue: return kAquaBlue;
    case bsChocolate: return kChocolate;
    case bsMacOS: return kMacOS;
    case bsSilverFox: return kSilverFox;
    case bsSoftSand: return kSoftSand;
    case bsTerminalGreen: return kTerminalGreen;
    case bsTextured: return kTextured;
    case bsWindowsClassic: return kWindowsClassic;
    case bsWhidbey: return Whidbey();
    default: return {};
    }
}

} // namespace pelmora::toolbars
