#include "kit/panels/PanelPresets.h"

#include <optional>

namespace pelmora::panels {

namespace {

// An empty cell keeps what the settings had.
constexpr std::nullopt_t kKeep = std::nullopt;

constexpr QStringView kSans = u"MS Sans Serif";
constexpr QStringView kTahoma = u"Tahoma";
constexpr QStringView kVerdana = u"Verdana";

struct TBodyPreset {
    TColor Color, ColorTo, ColorMirror, ColorMirrorTo;
    std::optional<TColor> FontColor;
    TBevelCut BevelOuter;
    TColor BorderColor;
    bool BorderShadow;
    TColor CollapsColor;
};

struct TCaptionPreset {
    TColor Color, ColorTo;
    TGradientDirection Direction;
    TColor FontColor;
    /// Gives the bar its standard height too.
    std::optional<int> Indent;
    /// With the standard grain and full light; without one the bar is plain and those two stay.
    std::optional<TShadeType> Shade;
    std::optional<bool> Visible;
};

struct TStatusBarPreset {
    TColor Color, ColorTo;
    std::optional<TGradientDirection> Direction;
    TBorderStyle BorderStyle;
    TColor BorderColor;
    bool BevelInner;
    TColor FontColor;
};

struct TPreset {
    TKitPanelStyle Style;
    /// For the body and the caption.
    QStringView FontName;
    TBodyPreset Body;
    TCaptionPreset Caption;
    TStatusBarPreset StatusBar;
};

// clang-format off
constexpr TPreset kPresets[] = {
    {psXP, kVerdana,
     {0xFFFFFF, 0xE3F0F2, clNone, clNone, kKeep, bvNone, clGray, true, clBtnFace},
     {clHighlight, 0xFF0000, gdHorizontal, clHighlightText, 2, kKeep, kKeep},
     {0xE3F0F2, 0xFFFFFF, kKeep, bsSingle, clSilver, false, clBlack}},
    {psFlat, kTahoma,
     {clBtnFace, clNone, clNone, clNone, clWindowText, bvNone, clGray, false, clBtnFace},
     {clHighlight, clNone, gdHorizontal, clHighlightText, 0, kKeep, kKeep},
     {clBtnFace, clNone, kKeep, bsSingle, clSilver, false, clBlack}},
    {psQVR, kTahoma,
     {0xFFFFFF, 0xE4E4E4, clNone, clNone, clWindowText, bvNone, clGray, true, clBtnFace},
     {0xFFFFFF, clNone, gdHorizontal, clBlack, 4, stRMetal, true},
     {0xDEDEDE, 0xA9A9A9, kKeep, bsSingle, clWhite, false, clBlack}},
    {psClassic, kSans,
     {clBtnFace, clNone, clNone, clNone, clWindowText, bvRaised, clGray, false, clBtnFace},
     {0xFFFFFF, clNone, gdHorizontal, clBlack, kKeep, stNormal, false},
     {clBtnFace, clNone, kKeep, bsNone, clNone, true, clBlack}},
    {psOffice2003Blue, kSans,
     {0xFDEADA, 0xE4AE88, clNone, clNone, clWindowText, bvNone, clGray, false, clHighlight},
     {0xD68759, 0x933803, gdVertical, clWhite, kKeep, stNormal, kKeep},
     {0xE08F65, 0xF9DBC4, kKeep, bsSingle, clNone, false, clWhite}},
    {psOffice2003Olive, kSans,
     {0xCFF0EA, 0x8CC0B1, clNone, clNone, clWindowText, bvNone, clGray, false, clHighlight},
     {0xC6EFE7, 0x94BDB5, gdVertical, clBlack, kKeep, stNormal, kKeep},
     {0x80B0A1, 0xD3E4E3, kKeep, bsSingle, clNone, false, clBlack}},
    {psOffice2003Silver, kSans,
     {0xECE2E1, 0xB39698, clNone, clNone, clWindowText, bvNone, clGray, false, clHighlight},
     {0xEFE7E7, 0xAA8888, gdVertical, clBlack, kKeep, stNormal, kKeep},
     {0xBFA8A9, 0xDECFCF, kKeep, bsSingle, clNone, false, clBlack}},
    {psOffice2007Luna, kSans,
     {0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, 0x723708, bvNone, 0xFFD2AF, false, clHighlight},
     {0xFFEFE3, 0xFFD2AF, gdVertical, clBlack, kKeep, stNormal, kKeep},
     {0xF7E3D3, 0xF5D0B3, gdVertical, bsSingle, 0xFFD2AF, false, 0x723708}},
    {psOffice2007Obsidian, kSans,
     {0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5, 0x723708, bvNone, 0xFFD2AF, false, clHighlight},
     {0xB8B8B6, 0xA0A09E, gdVertical, clWhite, kKeep, stNormal, kKeep},
     {0xA19F9E, 0x534D4B, gdVertical, bsSingle, clBlack, false, clWhite}},
    {psWhidbey, kVerdana,
     {0xFFFFFF, 0xE3F0F2, clNone, clNone, kKeep, bvNone, clGray, true, clBtnFace},
     {0xF3F7F8, 0xACC3C3, gdVertical, clBlack, 2, kKeep, kKeep},
     {0xE3F0F2, 0xFFFFFF, kKeep, bsSingle, clSilver, false, clBlack}},
    {psWindowsXP, kSans,
     {clBtnFace, clNone, clNone, clNone, clWindowText, bvRaised, clGray, false, clBtnFace},
     {0xFFFFFF, clNone, gdHorizontal, clHighlightText, kKeep, stNormal, false},
     {clBtnFace, clNone, kKeep, bsNone, clNone, true, clBlack}},
    {psOffice2007Silver, kSans,
     {0xF9F5F3, 0xE7DCD5, 0xE7DCD5, 0xFBFAF0, 0x723708, bvNone, 0xFFD2AF, false, clHighlight},
     {0xF8F7F6, 0xE8E0DB, gdVertical, clBlack, kKeep, stNormal, kKeep},
     {0xFAEEEB, 0xE5DBD7, gdVertical, bsSingle, clBlack, false, 0x723708}},
};
// clang-format on

TFont Restyled(TFont font, QStringView name, std::optional<TColor> color)
{
    font.Name = name.toString();
    font.Color = color.value_or(font.Color);
    return font;
}

void ApplyBody(TKitPanelSettings& settings, const TBodyPreset& preset, QStringView fontName)
{
    settings.Color = preset.Color;
    settings.SetColorTo(preset.ColorTo);
    settings.SetColorMirror(preset.ColorMirror);
    settings.SetColorMirrorTo(preset.ColorMirrorTo);
    settings.SetFont(Restyled(settings.Font(), fontName, preset.FontColor));
    settings.SetBevelInner(bvNone);
    settings.SetBevelOuter(preset.BevelOuter);
    settings.SetBorderColor(preset.BorderColor);
    settings.SetBorderShadow(preset.BorderShadow);
    settings.SetBorderStyle(bsNone);
    settings.SetCollapsColor(preset.CollapsColor);
}

void ApplyCaption(TPanelCaption& caption, const TCaptionPreset& preset, QStringView fontName)
{
    caption.SetColor(preset.Color);
    caption.SetColorTo(preset.ColorTo);
    caption.SetGradientDirection(preset.Direction);
    caption.SetFont(Restyled(caption.Font(), fontName, preset.FontColor));
    if (preset.Indent) {
        caption.SetHeight(20);
        caption.SetIndent(*preset.Indent);
    }
    caption.SetShadeType(preset.Shade.value_or(stNormal));
    if (preset.Shade) {
        caption.SetShadeGrain(32);
        caption.SetShadeLight(255);
    }
    caption.SetVisible(preset.Visible.value_or(caption.Visible()));
}

void ApplyStatusBar(TPanelStatusBar& bar, const TStatusBarPreset& preset)
{
    bar.SetColor(preset.Color);
    bar.SetColorTo(preset.ColorTo);
    bar.SetGradientDirection(preset.Direction.value_or(bar.GradientDirection()));
    bar.SetBorderStyle(preset.BorderStyle);
    bar.SetBorderColor(preset.BorderColor);
    bar.SetBevelInner(preset.BevelInner);
    bar.SetFont(bar.Font().WithColor(preset.FontColor));
}

} // namespace

void ApplyPreset(TKitPanelSettings& settings, TKitPanelStyle style)
{
    // The two styles share one look.
    if (style == psOffice2003Classic)
        style = psXP;
    for (const TPreset& preset : kPresets) {
        if (preset.Style != style)
            continue;
        ApplyBody(settings, preset.Body, preset.FontName);
        ApplyCaption(*settings.Caption(), preset.Caption, preset.FontName);
        ApplyStatusBar(*settings.StatusBar(), preset.StatusBar);
    }
}

} // namespace pelmora::panels
