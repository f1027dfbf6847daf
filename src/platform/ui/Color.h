#pragma once

#include <QColor>

#include <cstdint>

namespace pelmora {

/// A colour: 0x00BBGGRR, a system colour (0xFF000000 plus its index) or `clNone`.
struct TColor {
    constexpr TColor(std::uint32_t value = 0) : Value(value) {}
    friend constexpr bool operator==(TColor, TColor) = default;

    std::uint32_t Value;
};

/// "Not set": no gradient end, no frame. The canvas draws nothing in it.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clScrollBar = 0xFF000000;
inline constexpr TColor clBackground = 0xFF000001;
inline constexpr TColor clActiveCaption = 0xFF000002;
inline constexpr TColor clInactiveCaption = 0xFF000003;
inline constexpr TColor clMenu = 0xFF000004;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowFrame = 0xFF000006;
inline constexpr TColor clMenuText = 0xFF000007;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clCaptionText = 0xFF000009;
inline constexpr TColor clActiveBorder = 0xFF00000A;
inline constexpr TColor clInactiveBorder = 0xFF00000B;
inline constexpr TColor clAppWorkSpace = 0xFF00000C;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clInactiveCaptionText = 0xFF000013;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor cl3DDkShadow = 0xFF000015;
inline constexpr TColor cl3DLight = 0xFF000016;
inline constexpr TColor clInfoText = 0xFF000017;
inline constexpr TColor clInfoBk = 0xFF000018;

/// Each channel keeps its low eight bits.
constexpr TColor Rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>((red & 255) | (green & 255) << 8 | (blue & 255) << 16);
}

/// Resolves a system colour; in arithmetic `clNone` counts as white.
TColor ColorToRGB(TColor color);

int RedOf(TColor color);
int GreenOf(TColor color);
int BlueOf(TColor color);

/// `clNone` and the transparent colour stand for each other.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

/// `percent` of the first colour and the rest of the second; at 100 the first colour as it was given.
TColor BlendColor(TColor first, TColor second, int percent);

/// The colour of one band of a stepped gradient. The last band, `steps - 1`, stops one step short of `to`.
TColor BandColor(TColor from, TColor to, int band, int steps);

} // namespace pelmora
