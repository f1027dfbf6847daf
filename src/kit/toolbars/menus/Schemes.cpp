#include "kit/toolbars/menus/Schemes.h"

#include "kit/toolbars/menus/Pictures.h"

namespace pelmora::menus {

namespace {

constexpr int kIconBarSize = 24;

/// In a table: the scheme leaves the property as it is.
constexpr TColor kKeep = 0x20000000;

/// One colour property, with its value in each scheme.
template <class Part, std::size_t Count>
struct TRow {
    void (Part::*Write)(const TColor&);
    TColor Colors[Count];
};

template <class Part, class Rows>
void WriteColumn(Part& part, const Rows& rows, int column)
{
    for (const auto& row : rows) {
        if (row.Colors[column] != kKeep)
            (part.*row.Write)(row.Colors[column]);
    }
}

// The columns are in the order of TOfficeStyle, without osCustom.
template <class Part>
using TOfficeRow = TRow<Part, 7>;

// The columns are in the order of TFantasyStyle, without fsCustom.
template <class Part>
using TFantasyRow = TRow<Part, 10>;

constexpr TOfficeRow<TBackground> kOfficeBackground[] = {
    {&TBackground::SetColor, {0xF6F6F6, 0xF6F6F6, 0xF6F6F6, clWindow, 0xF6F6F6, 0xF6F6F6, 0xFAFAFA}},
    {&TBackground::SetColorTo, {0xF6F6F6, 0xF6F6F6, 0xF6F6F6, clWindow, 0xF6F6F6, 0xF6F6F6, 0xFAFAFA}},
};

constexpr TOfficeRow<TCustomKitMenuStyler> kOfficeFrame[] = {
    {&TCustomKitMenuStyler::SetMenuBorderColor,
     {0x962D00, 0x5E8D75, 0x5E8D75, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x868686}},
};

constexpr TOfficeRow<TRootItem> kOfficeRootItem[] = {
    {&TRootItem::SetColor, {0xF5BE9E, 0xE5D7D7, 0xA8D9D9, clBtnFace, 0xF2DAC2, 0xB8B8B6, 0xE5D7D7}},
    {&TRootItem::SetColorTo, {0xF7CDB2, 0xF7F3F3, 0xE4F0F2, clBtnFace, 0xF0D9C1, 0xA0A09E, 0xF7F3F3}},
    {&TRootItem::SetSelectedColor, {0xFFEFE3, 0xF1E9E8, 0xD5F0EC, clBtnFace, 0x76AFF1, 0x76AFF1, 0x76AFF1}},
    {&TRootItem::SetSelectedColorTo, {0xE7B593, 0xCDB9BA, 0x9FCEC2, clNone, 0x4190F3, 0x4190F3, 0x4190F3}},
    {&TRootItem::SetSelectedBorderColor,
     {0x962D00, 0x947C7C, 0x5E8D75, 0x7A868A, 0x45667B, 0x45667B, 0x45667B}},
    {&TRootItem::SetSelectedColorMirror, {clNone, clNone, clNone, clNone, 0x0E72F1, 0x0E72F1, 0x0E72F1}},
    {&TRootItem::SetSelectedColorMirrorTo, {clNone, clNone, clNone, clNone, 0x4C9FFD, 0x4C9FFD, 0x4C9FFD}},
    {&TRootItem::SetHoverColor, {0xCCF4FF, 0xCCF4FF, 0xCCF4FF, 0xEFD3C6, 0xEBFDFF, 0xEBFDFF, 0xEBFDFF}},
    {&TRootItem::SetHoverColorTo, {0x9AD6FF, 0x9AD6FF, 0x9AD6FF, clNone, 0xABEBFF, 0xABEBFF, 0xABEBFF}},
    {&TRootItem::SetHoverBorderColor, {0x6F4B4B, 0x6F4B4B, 0x6F4B4B, 0xC66931, 0x99CEDB, 0x99CEDB, 0x99CEDB}},
    {&TRootItem::SetHoverTextColor,
     {clWindowText, clWindowText, clWindowText, clWindowText, clWindowText, clWindowText, clWindowText}},
    {&TRootItem::SetHoverColorMirror, {clNone, clNone, clNone, clNone, 0x69D6FF, 0x69D6FF, 0x69D6FF}},
    {&TRootItem::SetHoverColorMirrorTo, {clNone, clNone, clNone, clNone, 0x96E4FF, 0x96E4FF, 0x96E4FF}},
};

constexpr TOfficeRow<TSelectedItem> kOfficeSelectedItem[] = {
    {&TSelectedItem::SetColor, {0xC2EEFF, 0xC2EEFF, 0xC2EEFF, 0xEFD3C6, 0xEBFDFF, 0xEBFDFF, 0xEBFDFF}},
    {&TSelectedItem::SetColorTo, {clNone, clNone, clNone, clNone, 0xABEBFF, 0xABEBFF, 0xABEBFF}},
    {&TSelectedItem::SetBorderColor, {0x800000, 0x080000, 0x385D3F, 0xC66931, 0x99CEDB, 0x99CEDB, 0x99CEDB}},
    {&TSelectedItem::SetCheckColor, {0x3E80FE, 0x3E80FE, 0x3E80FE, 0xEFD3C6, 0x3E80FE, 0x3E80FE, 0x3E80FE}},
    {&TSelectedItem::SetCheckColorTo, {clNone, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TSelectedItem::SetRadioColor, {0x3E80FE, 0x3E80FE, 0x3E80FE, 0xEFD3C6, 0x3E80FE, 0x3E80FE, 0x3E80FE}},
    {&TSelectedItem::SetRadioColorTo, {clNone, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TSelectedItem::SetCheckBorder, {0x800000, 0x6F4B4B, 0x385D3F, 0xEFD3C6, 0x800000, 0x800000, 0x800000}},
    {&TSelectedItem::SetRadioBorder, {0x800000, 0x6F4B4B, 0x385D3F, 0xEFD3C6, 0x800000, 0x800000, 0x800000}},
    {&TSelectedItem::SetColorMirror, {clNone, clNone, clNone, clNone, 0x69D6FF, 0x69D6FF, 0x69D6FF}},
    {&TSelectedItem::SetColorMirrorTo, {clNone, clNone, clNone, clNone, 0x96E4FF, 0x96E4FF, 0x96E4FF}},
};

constexpr TOfficeRow<TIconBar> kOfficeIconBar[] = {
    {&TIconBar::SetColor, {0xFFEFE3, 0xFFF9F9, 0xEDFFFF, clBtnFace, 0xEEEEE9, 0xEEEEE9, 0xEFEFEF}},
    {&TIconBar::SetColorTo, {0xE4AD87, 0xB99D9F, 0x92C7B8, clNone, 0xEEEEE9, 0xEEEEE9, 0xEFEFEF}},
    {&TIconBar::SetCheckColor, {0x6FC0FF, 0x6FC0FF, 0x6FC0FF, clBtnFace, 0x6FC0FF, 0x6FC0FF, 0x6FC0FF}},
    {&TIconBar::SetCheckColorTo, {clNone, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TIconBar::SetCheckBorder, {0x800000, 0x6F4B4B, 0x385D3F, clBtnFace, 0x800000, 0x800000, 0x800000}},
    {&TIconBar::SetRadioColor, {0x6FC0FF, 0x6FC0FF, 0x6FC0FF, kKeep, 0x6FC0FF, 0x6FC0FF, 0x6FC0FF}},
    {&TIconBar::SetRadioColorTo, {clNone, clNone, clNone, kKeep, clNone, clNone, clNone}},
    {&TIconBar::SetRadioBorder, {0x800000, 0x6F4B4B, 0x385D3F, kKeep, 0x800000, 0x800000, 0x800000}},
    {&TIconBar::SetSeparatorColor, {kKeep, kKeep, kKeep, kKeep, 0xC5C5C5, 0xC5C5C5, 0xC5C5C5}},
};

constexpr TOfficeRow<TSeparator> kOfficeSeparator[] = {
    {&TSeparator::SetColor, {0xCB8C6A, 0x8F6D6E, 0x588060, 0x7A868A, 0xC5C5C5, 0xC5C5C5, 0xC5C5C5}},
    {&TSeparator::SetColorTo, {clNone, clNone, clNone, clNone, clNone, clNone, clNone}},
};

constexpr TFantasyRow<TBackground> kFantasyBackground[] = {
    {&TBackground::SetColor,
     {clWindow, 0xFFFFFF, clWindow, 0xFFFFFF, 0xD1C9C8, 0xE7F7FF, clWindow, clNone, clMenu, 0xF9FCFC}},
    {&TBackground::SetColorTo,
     {clNone, 0xFFFFFF, clBtnFace, 0xF3F3F3, 0xD1C9C8, clNone, clNone, clNone, clMenu, 0xF9FCFC}},
};

constexpr TFantasyRow<TCustomKitMenuStyler> kFantasyFrame[] = {
    {&TCustomKitMenuStyler::SetMenuBorderColor,
     {0xC0C0C0, clNone, 0x808080, 0x808080, 0x666666, 0x000000, 0x00C000, 0x0000B0, 0x000000, 0x7A868A}},
};

constexpr TFantasyRow<TRootItem> kFantasyRootItem[] = {
    {&TRootItem::SetColor,
     {0xFFFFFF, 0xD08130, clBtnFace, 0xFFFFFF, 0xFFFFFF, 0xE7F7FF, 0xF7FFF7, 0xCFD5F3, clMenu, 0xD9E6E7}},
    {&TRootItem::SetColorTo,
     {clInactiveCaptionText, 0xFEF17E, 0xFFFFFF, 0xF3F3F3, 0xC5BAB7, 0xFFFFFF, clNone, 0xCFD5F3, clNone,
      0xD9E6E7}},
    {&TRootItem::SetSelectedColor,
     {clInactiveCaptionText, 0xE6E0B0, clBtnFace, 0xF19546, 0xF1F3F4, 0xE7F7FF, 0x00C000, clNone, 0xA1684A,
      0xF4F9F9}},
    {&TRootItem::SetSelectedColorTo,
     {0xFFFFFF, 0xF9FFBF, 0xFFFFFF, 0xC34907, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TRootItem::SetSelectedBorderColor,
     {0xC0C0C0, clNone, 0x7A868A, clNone, 0x666666, 0x000000, 0x00C000, 0x0000B0, clNone, 0x7A868A}},
    {&TRootItem::SetSelectedTextColor,
     {0x808080, 0x0080FF, 0x7A868A, 0xFFFFFF, 0x000000, 0x0884BD, 0x000000, 0x0000B0, 0xFFFFFF, 0x000000}},
    {&TRootItem::SetHoverColor,
     {clNone, 0xE6E0B0, 0xD9FFFF, 0xC0C0C0, 0xD2BDB5, 0xE7F7FF, 0xF7FFF7, clNone, 0xA1684A, 0xEFD3C6}},
    {&TRootItem::SetHoverColorTo,
     {clNone, 0xF9FFBF, 0xC1FFFE, 0xBBBBBB, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TRootItem::SetHoverBorderColor,
     {clNone, clNone, 0x94CCCB, clNone, 0x6A240A, clNone, clNone, 0x0000B0, clNone, 0xC66931}},
    {&TRootItem::SetHoverTextColor,
     {0x808080, 0xD08130, 0x000080, 0x000000, 0x0000B0, 0x0884BD, 0x00C000, 0x000000, 0xFFFFFF,
      clWindowText}},
};

constexpr TFantasyRow<TSelectedItem> kFantasySelectedItem[] = {
    {&TSelectedItem::SetColor,
     {0xFFFFFF, 0xFEF17E, 0xC1FFFE, 0xF19546, 0xD2BDB5, 0xB5DEF7, 0xF7FFF7, clNone, 0xA1684A, 0xEED2C1}},
    {&TSelectedItem::SetColorTo,
     {clInactiveCaptionText, 0xD08130, 0xD9FFFF, 0xC34907, clNone, 0xE7F7FF, clNone, clNone, clNone, clNone}},
    {&TSelectedItem::SetBorderColor,
     {0xC0C0C0, 0xD08130, 0x94CCCB, clNone, 0x6A240A, clNone, 0x00C000, 0x0000FF, clNone, 0xC56A31}},
    {&TSelectedItem::SetCheckBorder,
     {0xC0C0C0, 0xD08130, 0x6F4B4B, clNone, clNone, clNone, clNone, clNone, clNone, 0x000000}},
    {&TSelectedItem::SetCheckColor,
     {0xC0C0C0, clNone, 0x3E80FE, 0xF3F3F3, clNone, clNone, clNone, clNone, clNone, 0xC56A31}},
    {&TSelectedItem::SetCheckColorTo,
     {0xFFFFFF, clNone, clNone, 0xBBBBBB, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TSelectedItem::SetRadioBorder,
     {0xC0C0C0, 0xD08130, 0x6F4B4B, clNone, clNone, clNone, clNone, clNone, clNone, 0x000000}},
    {&TSelectedItem::SetRadioColor,
     {0xC0C0C0, clNone, 0x3E80FE, 0xF3F3F3, clNone, clNone, clNone, clNone, clNone, 0xC56A31}},
    {&TSelectedItem::SetRadioColorTo,
     {0xFFFFFF, clNone, clNone, 0xBBBBBB, clNone, clNone, clNone, clNone, clNone, clNone}},
};

constexpr TFantasyRow<TIconBar> kFantasyIconBar[] = {
    {&TIconBar::SetColor,
     {0xEFEFEF, 0xE6E0B0, 0xD7EDED, 0xF3F3F3, 0xFFFFFF, 0xB5DEF7, 0x00A000, 0xCFD5F3, clMenu, 0xFBFEFE}},
    {&TIconBar::SetColorTo,
     {0xFFFFFF, 0xFFFFFF, 0x8AC2C1, 0xFFFFFF, 0xE4DCDA, clNone, clNone, 0xCFD5F3, clNone, 0xACC3C4}},
    {&TIconBar::SetRadioColor,
     {clNone, 0xA7EDFF, 0x6FC0FF, clNone, clNone, clNone, 0x00C000, clNone, clNone, kKeep}},
    {&TIconBar::SetRadioColorTo,
     {clNone, 0xFFFFFF, clNone, clNone, clNone, clNone, clNone, clNone, clNone, kKeep}},
    {&TIconBar::SetRadioBorder,
     {0xC0C0C0, clNone, 0x6F4B4B, clNone, clNone, clNone, clNone, clNone, clNone, kKeep}},
    {&TIconBar::SetCheckColor,
     {clNone, 0xA7EDFF, 0x6FC0FF, clNone, clNone, clNone, 0x00C000, clNone, clNone, 0xE8E6E1}},
    {&TIconBar::SetCheckColorTo,
     {clNone, 0xFFFFFF, clNone, clNone, clNone, clNone, clNone, clNone, clNone, clNone}},
    {&TIconBar::SetCheckBorder,
     {0xC0C0C0, clNone, 0x6F4B4B, clNone, clNone, clNone, clNone, clNone, clNone, 0xC56A31}},
};

constexpr TFantasyRow<TSeparator> kFantasySeparator[] = {
    {&TSeparator::SetColor,
     {0xC0C0C0, 0xE6E0B0, 0x7A868A, 0xFFFFFF, 0xA6A6A6, 0x0884BD, 0x00C000, 0xFFFFFF, 0x000000, 0xB8C2C5}},
    {&TSeparator::SetColorTo,
     {0xFFFFFF, 0xE6E0B0, clNone, 0xFFFFFF, clNone, 0x0884BD, clNone, clNone, clNone, clNone}},
};

/// The rest of a fantasy scheme. fsWhidbey has none of it.
struct TFantasyDetails {
    TGradientDirection BackgroundDirection;
    TGradientDirection RootDirection;
    TGradientDirection SelectedDirection;
    TColor Text;
    TColor RootText;
    TColor SelectedText;
    int RootFontSize;
    TFontStyles RootFontStyle;
    TFontStyles SelectedFontStyle;
};

constexpr TFantasyDetails kFantasyDetails[] = {
    {gdHorizontal, gdVertical, gdVertical, 0xC0C0C0, 0xC0C0C0, 0x808080, 8, {}, {}},
    {gdHorizontal, gdHorizontal, gdVertical, 0x26B0FB, 0xFFFFFF, 0xFFFFFF, 8, {}, fsBold},
    {gdHorizontal, gdVertical, gdHorizontal, 0x000080, 0x000080, 0x7A868A, 8, {}, {}},
    {gdVertical, gdVertical, gdVertical, 0x000000, 0x000000, 0xFFFFFF, 8, {}, {}},
    {gdVertical, gdVertical, gdVertical, 0x000000, 0x000000, 0x0000B0, 8, {}, {}},
    {gdHorizontal, gdHorizontal, gdHorizontal, 0x808080, 0x808080, 0x0884BD, 8, {}, {}},
    {gdHorizontal, gdVertical, gdVertical, 0x008000, 0x000000, 0x008000, 8, {}, {}},
    {gdVertical, gdVertical, gdVertical, 0xFFFFFF, 0x000000, 0x0000FF, 10, fsBold | fsItalic, fsBold},
    {gdHorizontal, gdVertical, gdHorizontal, 0x000000, 0x000000, 0xFFFFFF, 8, {}, {}},
};

void WriteDetails(TCustomKitMenuStyler& styler, const TFantasyDetails& details)
{
    styler.Background().SetGradientDirection(details.BackgroundDirection);
    styler.SetFont(styler.Font().WithColor(details.Text));

    TRootItem& root = styler.RootItem();
    TFont font = root.Font().WithColor(details.RootText);
    font.SetSize(details.RootFontSize);
    font.Style = details.RootFontStyle;
    root.SetFont(font);
    root.SetGradientDirection(details.RootDirection);

    TSelectedItem& selected = styler.SelectedItem();
    font = selected.Font().WithColor(details.SelectedText);
    font.Style = details.SelectedFontStyle;
    selected.SetFont(font);
    selected.SetUseSystemFont(false);
    selected.SetGradientDirection(details.SelectedDirection);
}

/// Whidbey keeps the fonts of the scheme before it, but their text must stay readable on its light colours
/// whatever that scheme was: white or pale grey text would vanish there.
void WriteWhidbeyFonts(TCustomKitMenuStyler& styler)
{
    styler.SetFont(styler.Font().WithColor(clBlack));
    styler.RootItem().SetFont(styler.RootItem().Font().WithColor(clBlack));
    TSelectedItem& selected = styler.SelectedItem();
    TFont font = selected.Font().WithColor(clBlack);
    font.Style = {};
    selected.SetFont(font);
    selected.SetUseSystemFont(false);
}

void WriteClassicSideBar(TSideBar& bar)
{
    bar.SetCaption(u"QVR Menu"_qs);
    bar.Image().SetColor(0xEDC6A9);
    bar.Image().SetColorTo(0x6A240A);
    bar.Background().SetGradientDirection(gdHorizontal);
    bar.SetFont(bar.Font().WithColor(clWhite));
}

/// What only a few of the fantasy schemes set.
void WriteSpecialities(TCustomKitMenuStyler& styler, TFantasyStyle style)
{
    if (style == fsArctic || style == fsAquaBlue || style == fsSilverFox || style == fsTextured)
        styler.Separator().SetGradientDirection(gdHorizontal);
    switch (style) {
    case fsAquaBlue:
        styler.SelectedItem().SetCheckGradientDirection(gdHorizontal);
        styler.IconBar().SetCheckGradientDirection(gdHorizontal);
        styler.IconBar().SetRadioGradientDirection(gdHorizontal);
        break;
    case fsMacOS:
        styler.SelectedItem().SetCheckGradientDirection(gdVertical);
        styler.SelectedItem().SetRadioGradientDirection(gdVertical);
        break;
    case fsTextured: styler.Background().SetPosition(bpTiled); break;
    case fsWindowsClassic: WriteClassicSideBar(styler.SideBar()); break;
    default: break;
    }
}

void ClearMirrors(TCustomKitMenuStyler& styler)
{
    styler.RootItem().SetSelectedColorMirror(clNone);
    styler.RootItem().SetSelectedColorMirrorTo(clNone);
    styler.RootItem().SetHoverColorMirror(clNone);
    styler.RootItem().SetHoverColorMirrorTo(clNone);
    styler.SelectedItem().SetColorMirror(clNone);
    styler.SelectedItem().SetColorMirrorTo(clNone);
}

} // namespace

void ApplyOfficeScheme(TCustomKitMenuStyler& styler, TOfficeStyle style)
{
    if (style == osCustom)
        return;
    const int column = style < osCustom ? style : style - 1;
    WriteColumn(styler, kOfficeFrame, column);
    WriteColumn(styler.Background(), kOfficeBackground, column);
    WriteColumn(styler.RootItem(), kOfficeRootItem, column);
    WriteColumn(styler.SelectedItem(), kOfficeSelectedItem, column);
    WriteColumn(styler.IconBar(), kOfficeIconBar, column);
    WriteColumn(styler.Separator(), kOfficeSeparator, column);
    if (style != osOfficeXP) {
        const bool vertical = style == osOffice2007Luna || style == osOffice2007Obsidian;
        styler.RootItem().SetGradientDirection(vertical ? gdVertical : gdHorizontal);
    }
    styler.IconBar().SetSize(kIconBarSize);
}

void ApplyFantasyScheme(TCustomKitMenuStyler& styler, TFantasyStyle style)
{
    ClearMirrors(styler);
    if (style == fsCustom)
        return;
    const int column = style;
    WriteColumn(styler, kFantasyFrame, column);
    WriteColumn(styler.Background(), kFantasyBackground, column);
    WriteColumn(styler.RootItem(), kFantasyRootItem, column);
    WriteColumn(styler.SelectedItem(), kFantasySelectedItem, column);
    WriteColumn(styler.IconBar(), kFantasyIconBar, column);
    WriteColumn(styler.Separator(), kFantasySeparator, column);
    styler.IconBar().SetSize(kIconBarSize);
    if (style == fsWhidbey) {
        WriteWhidbeyFonts(styler);
        return;
    }
    WriteDetails(styler, kFantasyDetails[column]);
    WriteSpecialities(styler, style);
    styler.Background().SetImage(style == fsTextured ? MenuTexture() : QImage());
    styler.SideBar().SetVisible(style == fsWindowsClassic);
}

} // namespace pelmora::menus
