#include "kit/toolbars/stylers/Schemes.h"

namespace pelmora::toolbars {

namespace {

constexpr TColors<4> kBlackText = {clBlack, clBlack, clBlack, clBlack};

/// The few colours from which a scheme's groups, tabs and pages are made.
struct TPalette {
    TColor Light;
    TColor Face;
    TColor Shade;
    TColor Border;
    TColor Text = clBlack;
    TColor Hot = 0xCCF4FF;
    TColor HotTo = 0x91D0FF;
};

constexpr TGroupScheme GroupsIn(const TPalette& p)
{
    return {
        .Text = p.Text,
        .Group = {p.Light, p.Face, p.Face, p.Light, p.Border},
        .GroupPage = {clWhite, p.Light, p.Light, p.Light, p.Border},
        .Page = {p.Light, p.Face, p.Face, p.Face, p.Border},
        .PagerCaption = {p.Shade, p.Shade, p.Shade, p.Shade, p.Border},
        .GroupToolBar = {p.Light, p.Face, p.Border, clWhite, p.Light, p.Border},
        .GroupCaption = {p.Face, p.Shade, p.Light, p.Face},
        .HotTab = {p.Hot, p.Hot, p.Hot, p.HotTo},
        .SelectedGroupTab = {p.Face, p.Light, p.Light, clWhite},
        .SelectedTab = {clWhite, p.Light, p.Light, p.Light},
        .SelectedGroupTabBorder = p.Border,
        .SelectedTabBorder = {p.Border, p.HotTo},
        .TabBackGround = {p.Shade, p.Face},
    };
}

constexpr TGroupScheme kBlueGroups = {
    .Text = clBlack,
    .Group = {0xFDEADA, 0xF1DECC, 0xF1DECC, 0xFDEADA, 0xC2C2C2},
    .GroupPage = {0xD6F2FE, 0xF9F9F9, 0xF9F9F9, 0xF9F9F9, 0xC2C2C2},
    .Page = {0xFDEADA, 0xFADAC4, 0xFADAC4, 0xFADAC4, 0xE3B28D},
    .PagerCaption = {0xE4AE88, 0xE4AE88, 0xE4AE88, 0xE4AE88, 0xF0CAAE},
    .GroupToolBar = {0xECF8FD, 0xF9F9F9, 0xCCD1D3, 0xEEF4F5, 0xFDFBFA, 0xC7C7C7},
    .GroupCaption = {0xF2DAC2, 0xF0D9C1, 0xFFE0C8, 0xFFEDD6},
    .HotTab = {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0x91D0FF},
    .SelectedGroupTab = {0x9EDFFB, 0xBAE8FC, 0xBAE8FC, 0xD4F1FD},
    .SelectedTab = {0xFEF6F0, 0xFAF1E9, 0xFAF1E9, 0xF6EAE0},
    .SelectedGroupTabBorder = 0xA0BFCC,
    .SelectedTabBorder = {0xE3B28D, 0x60CCF9},
    .TabBackGround = {0xE4AE88, 0xFADAC4},
};

constexpr TScheme k2003Blue = {
    .Color = {0xFDEADA, 0xE4AE88, gdVertical, 64},
    .DockColor = {0xF5BFA0, 0xFADAC4, gdHorizontal, 128},
    .RightHandle = {0xF1A675, 0x913500, 0xD3F8FF, 0x76C1FF, 0x087FE8, 0x7CDAF7},
    .Caption = {0xC9662A, 0xC9662A, 0xC9662A, clWhite},
    .CaptionHot = {0xCCF4FF, 0x91D0FF, clBlack},
    .Button = {0xFDEADA, 0xE4AE88, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF},
    .ButtonBorder = {kKeep, clNavy, clNavy, clNavy},
    .ButtonText = kBlackText,
    .FloatingBorder = 0x913500,
    .Border = {kKeep, 0xE0C7AD},
    .ColorHot = {0xFFF1E6, 0xFAEADE},
    .Glow = bsOffice2003Blue,
    .Groups = kBlueGroups,
};

constexpr TScheme k2003Silver = {
    .Color = {0xECE2E1, 0xB39698, gdVertical, 64},
    .DockColor = {0xE6D8D8, 0xF7F3F3, gdHorizontal, 128},
    .RightHandle = {0xC8B2B3, 0x927476, 0xD3F8FF, 0x76C1FF, kKeep, kKeep},
    .Caption = {0x99797A, 0x99797A, 0x99797A, clWhite},
    .CaptionHot = {0xCCF4FF, 0x91D0FF, clBlack},
    .Button = {0xECE2E1, 0xB39698, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF},
    .ButtonBorder = {kKeep, 0x6F4B4B, 0x6F4B4B, 0x6F4B4B},
    .ButtonText = kBlackText,
    .FloatingBorder = 0x927476,
    .Border = {kKeep, 0xF7F3F3},
    .ColorHot = {0xE6D8D8, 0xE6D8D8},
    .Glow = bsOffice2003Silver,
    .Groups = GroupsIn({0xF7F3F3, 0xE6D8D8, 0xC8B2B3, 0x927476}),
};

constexpr TScheme k2003Olive = {
    .Color = {0xCFF0EA, 0x8CC0B1, gdVertical, 64},
    .DockColor = {0xAADADA, 0xE4F1F2, gdHorizontal, 128},
    .RightHandle = {0x8CC2B0, 0x6B7760, 0xD3F8FF, 0x76C1FF, kKeep, kKeep},
    .Caption = {0x5E8674, 0x5E8674, 0x5E8674, clWhite},
    .CaptionHot = {0xCCF4FF, 0x91D0FF, clBlack},
    .Button = {0xCFF0EA, 0x8CC0B1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x91D3FF, 0x8CD5FF, 0x58AFFF},
    .ButtonBorder = {kKeep, 0x385D3F, 0x385D3F, 0x385D3F},
    .ButtonText = kBlackText,
    .FloatingBorder = 0x6B7760,
    .Border = {kKeep, 0x8CC0B1},
    .ColorHot = {0xCFF0EA, 0xCFF0EA},
    .Glow = bsOffice2003Olive,
    .Groups = GroupsIn({0xE4F1F2, 0xCFF0EA, 0x8CC0B1, 0x6B7760}),
};

constexpr TScheme k2003Classic = {
    .Color = {clWhite, 0xC9D1D5, gdVertical, 64},
    .DockColor = {0xD2BDB6, 0xD2BDB6, gdHorizontal, 128},
    .RightHandle = {0xDCE2E5, 0x99A1A6, 0xE4D5D0, 0xD2BDB6, 0xB59285, 0xD2BDB6},
    .Caption = {clGray, clGray, clGray, clWhite},
    .CaptionHot = {0xE4D5D0, 0xD2BDB6, clBlack},
    .Button = {clWhite, 0xC9D1D5, 0xD2BDB6, clNone, 0xB59285, clNone, 0xD8D5D4, clNone},
    .ButtonText = kBlackText,
    .FloatingBorder = 0x6D6D6D,
    .Border = {kKeep, 0x99A1A6},
    .ColorHot = {clWhite, 0xDCE2E5},
    .Glow = bsOffice2003Classic,
    .Groups = GroupsIn({0xF4F6F7, 0xDCE2E5, 0xC9D1D5, clGray, clBlack, 0xE4D5D0, 0xD2BDB6}),
};

constexpr TScheme k2007Luna = {
    .Color = {0xEDD8C7, 0xF6E9D9, gdVertical, {}},
    .DockColor = {0xEDD8C7, 0xFAF1E9, gdHorizontal, 128},
    .RightHandle = {0xF6DDC9, 0xE0B99B, 0xEBFDFF, 0x59DAFF, 0x76AFF1, 0x4C9FFD},
    .Caption = {0xEDD4C0, 0xE8CBB3, kKeep, 0x7A4620},
    .CaptionHot = {0xFAE6D4, 0xF6DDC9, 0x7A4620},
    .FloatingBorder = 0xC89870,
    .Border = {0xE0B99B, 0xD4A884},
    .ColorHot = {0xFAF1E9, 0xFCF4EC},
    .DragGrip = dsNone,
    .Glow = bsOffice2007Luna,
    .SoftCompactGlow = true,
    .Groups = GroupsIn({0xFAF1E9, 0xF6E9D9, 0xEDD8C7, 0xE0B99B, 0x7A4620}),
};

constexpr TScheme k2007Obsidian = {
    .Color = {0xC5BBB4, 0xECECE5, gdVertical, {}},
    .DockColor = {0xCFC6C1, 0xC5BBB4, gdHorizontal, 128},
    .RightHandle = {0xC5BBB4, 0x6A625C, 0xEBFDFF, 0x59DAFF, 0x76AFF1, 0x4C9FFD},
    .Caption = {0x7C746E, 0x5C5550, kKeep, clWhite},
    .CaptionHot = {0x8E8680, 0x6A625C, clWhite},
    .FloatingBorder = 0x4C4642,
    .Border = {0xA39B94, 0x8E8680},
    .ColorHot = {0xD7D0CA, 0xF4F4F0},
    .DragGrip = dsNone,
    .Glow = bsOffice2007Obsidian,
    .Groups = GroupsIn({0xECECE5, 0xCFC6C1, 0xC5BBB4, 0x8E8680}),
};

constexpr TScheme k2007Silver = {
    .Color = {0xE7DCD5, 0xF4F4EE, gdVertical, {}},
    .DockColor = {0xE5D7D7, 0xF7F3F3, gdHorizontal, 128},
    .RightHandle = {0xEEEAE7, 0xB4AAA4, 0xEBFDFF, 0x59DAFF, 0x76AFF1, 0x4C9FFD},
    .Caption = {0xE7DCD5, 0xD4CAC4, 0xCCCAC9, 0x544C48},
    .CaptionHot = {0xF4F0EC, 0xE7DCD5, 0x544C48},
    .FloatingBorder = 0x9C948E,
    .Border = {kKeep, 0xCCCAC9},
    .ColorHot = {0xF4F0EC, 0xFBFBF8},
    .DragGrip = dsNone,
    .Glow = bsOffice2007Silver,
    .SoftCompactGlow = true,
    .Groups = GroupsIn({0xF7F3F3, 0xEEEAE7, 0xE7DCD5, 0xB4AAA4, 0x544C48}),
};

constexpr TScheme kXP = {
    .Color = {clBtnFace, clBtnFace, gdVertical, 64},
    .DockColor = {clBtnFace, clBtnFace, gdHorizontal, 128},
    .RightHandle = {clBtnFace, clNone, 0xEFD3C6, clNone, 0xB59284, clNone},
    .Caption = {clHighlight, clHighlight, clHighlight, clWhite},
    .CaptionHot = {clHighlight, clHighlight, clWhite},
    .Button = {clBtnFace, clBtnFace, 0xEFD3C6, clNone, 0xB59284, clNone, clBtnFace, clNone},
    .ButtonText = kBlackText,
    .FloatingBorder = clHighlight,
    .Border = {kKeep, clHighlight},
    .ColorHot = {0xEFD3C6, 0xEFD3C6},
    .DragGrip = dsSingleLine,
    .RoundedCorners = false,
    .RaisedBevel = true,
    .Glow = bsWindowsXP,
    .Groups = GroupsIn({clBtnFace, clBtnFace, clBtnFace, clBtnShadow, clBlack, 0xEFD3C6, 0xEFD3C6}),
};

constexpr TScheme kWhidbey = {
    .Color = {0xF5F9FA, 0xA8C0C0, gdVertical, 64},
    .DockColor = {0xD7E5E5, 0xE7F2F3, gdHorizontal, 128},
    .RightHandle = {0xEBEEEF, 0x7E9898, 0xEED2C1, clNone, 0xE8E6E1, clNone},
    .Caption = {0x99A8AC, 0x99A8AC, 0x828F92, clWhite},
    .CaptionHot = {0xADC4C4, 0xADC4C4, clWhite},
    .Button = {clBtnFace, clNone, 0xEED2C1, clNone, 0xE2B598, clNone, clBtnFace, clNone},
    .ButtonBorder = {kKeep, 0xC56A31, 0x6F4B4B, kKeep},
    .ButtonText = kBlackText,
    .FloatingBorder = 0x828F92,
    .Border = {kKeep, 0xE0C7AD},
    .ColorHot = {0xF5F9FA, 0xF5F9FA},
    .Glow = bsWhidbeyStyle,
    .Groups = GroupsIn({0xF5F9FA, 0xD7E5E5, 0xA8C0C0, 0x828F92, clBlack, 0xEED2C1, 0xE2B598}),
};

} // namespace

std::optional<TScheme> SchemeOf(TToolBarStyle style)
{
    switch (style) {
    case bsOffice2003Blue: return k2003Blue;
    case bsOffice2003Silver: return k2003Silver;
    case bsOffice2003Olive: return k2003Olive;
    case bsOffice2003Classic: return k2003Classic;
    case bsOffice2007Luna: return k2007Luna;
    case bsOffice2007Obsidian: return k2007Obsidian;
    case bsOffice2007Silver: return k2007Silver;
    case bsWindowsXP:
    case bsOfficeXP: return kXP;
    case bsWhidbeyStyle: return kWhidbey;
    default: return {};
    }
}

} // namespace pelmora::toolbars
