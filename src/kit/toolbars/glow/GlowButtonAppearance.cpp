#include "kit/toolbars/glow/GlowButtonAppearance.h"

#include <algorithm>

namespace pelmora::glow {

namespace {

struct TActiveColors {
    TGlowColors Hot;
    TGlowColors Down;
    /// A border of `clNone` leaves the border as it is.
    TGlowColors Checked;
};

constexpr TActiveColors Amber(TColor checkedBorder)
{
    return {{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB},
            {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B},
            {0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, checkedBorder}};
}

constexpr TActiveColors kFlatBlue{{0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, clHighlight},
                                  {0xB59284, 0xB59284, 0xB59284, 0xB59284, clHighlight},
                                  {0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, clBlack}};

struct TStyle {
    std::uint8_t Code;
    TGlowColors Normal;
    TActiveColors Active;
};

constexpr TStyle kStyles[] = {
    {0, {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B}, Amber(clNone)},
    {1, {0xEDD4C0, 0xE6D8D8, 0xEDD4C0, 0xC8B2B3, 0x927476}, Amber(clNone)},
    {2, {0xCFF0EA, 0xCFF0EA, 0xCFF0EA, 0x8CC0B1, 0x8CC0B1}, Amber(clNone)},
    {3, {0xFFFFFF, 0xC9D1D5, 0xFFFFFF, 0xC9D1D5, 0x000000}, Amber(clNone)},
    {4, {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B}, Amber(0x45667B)},
    {5, {0xDFDED6, 0xE4E2DB, 0xD7D5CE, 0xE7E5E0, 0xC0BCB2}, Amber(0x45667B)},
    {6, {0xFFFFFF, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC, 0xB9D8DC}, kFlatBlue},
    {7, {0xFFFFFF, 0xDFEDF0, 0xDFEDF0, 0xDFEDF0, 0x99A8AC}, Amber(clNone)},
    {9, {0xF3F3F1, 0xF5F5F3, 0xEEEAE7, 0xF8F7F6, 0xCCCAC9}, Amber(0x45667B)},
};

} // namespace

void TGlowButtonAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TGlowButtonAppearance>(source, *this);
    Normal = other.Normal;
    Hot = other.Hot;
    Down = other.Down;
    Checked = other.Checked;
    Disabled = other.Disabled;
}

void TGlowButtonAppearance::ApplyStyleCode(std::uint8_t code)
{
    const auto* style = std::ranges::find(kStyles, code, &TStyle::Code);
    if (style == std::end(kStyles))
        return;
    Normal = style->Normal;
    Hot = style->Active.Hot;
    Down = style->Active.Down;
    const TColor formerBorder = std::exchange(Checked, style->Active.Checked).BorderColor;
    if (Checked.BorderColor == clNone)
        Checked.BorderColor = formerBorder;
}

} // namespace pelmora::glow
