#include "kit/toolbars/stylers/KitToolBarStylers.h"

#include "kit/toolbars/stylers/Schemes.h"
#include "platform/ui/Theme.h"

namespace pelmora::toolbars {

namespace {

using glow::ggVertical;
using TStyler = TCustomKitToolBarStyler;
using TTab = TCustomTabAppearance;

constexpr int kFloatingBorderWidth = 2;
constexpr std::uint8_t kRaisedBevel = 2;

constexpr glow::TGlowColors kSoftHot{0xF4FEFF, 0xD0F4FF, 0xA8EAFF, 0xD0F4FF, 0xB4DCE6};
constexpr glow::TGlowColors kSoftDown{0xB4D6F8, 0x90C2F8, 0x70B0F6, 0x98C8FC, 0x6C8CA0};
constexpr glow::TGlowColors kSoftChecked{0xD4EAFD, 0xB0DCFE, 0xC8F2FE, 0x98D2FE, 0x6C8CA0};

/// Gives each colour to the setter in the same place.
template <class Object, std::size_t N, class... Setter>
void Write(Object& object, const TColors<N>& colors, Setter... setters)
{
    static_assert(sizeof...(setters) == N);
    auto color = colors.begin();
    for (const auto setter : {setters...})
        if (const TColor value = *color++; value != kKeep)
            (object.*setter)(value);
}

void WriteGradient(TGradientBackground& gradient, TColor color, TColor colorTo)
{
    gradient.SetColor(color);
    gradient.SetColorTo(colorTo);
}

void WriteGradient(TGradientBackground& gradient, const TSchemeGradient& values)
{
    WriteGradient(gradient, values.Color, values.ColorTo);
    gradient.SetDirection(values.Direction);
    if (values.Steps)
        gradient.SetSteps(*values.Steps);
}

template <class Face>
void WriteFace(Face& face, const TColors<5>& colors)
{
    Write(face, colors, &Face::SetColor, &Face::SetColorTo, &Face::SetColorMirror, &Face::SetColorMirrorTo,
          &Face::SetBorderColor);
    face.SetGradient(ggVertical);
    face.SetGradientMirror(ggVertical);
}

void WriteCaption(TCaptionAppearance& caption, const TColors<4>& normal, const TColors<3>& hot)
{
    using T = TCaptionAppearance;
    Write(caption, normal, &T::SetCaptionColor, &T::SetCaptionColorTo, &T::SetCaptionBorderColor,
          &T::SetCaptionTextColor);
    Write(caption, hot, &T::SetCaptionColorHot, &T::SetCaptionColorHotTo, &T::SetCaptionTextColorHot);
}

void WriteButtons(TButtonAppearance& button, const TScheme& scheme)
{
    using T = TButtonAppearance;
    Write(button, scheme.Button, &T::SetColor, &T::SetColorTo, &T::SetColorHot, &T::SetColorHotTo,
          &T::SetColorDown, &T::SetColorDownTo, &T::SetColorChecked, &T::SetColorCheckedTo);
    Write(button, scheme.ButtonText, &T::SetCaptionTextColor, &T::SetCaptionTextColorHot,
          &T::SetCaptionTextColorDown, &T::SetCaptionTextColorChecked);
    Write(button, scheme.ButtonBorder, &T::SetBorderColor, &T::SetBorderHotColor, &T::SetBorderDownColor,
          &T::SetBorderCheckedColor);
}

void WriteGlowButtons(TStyler& styler, const TScheme& scheme)
{
    styler.GlowButtonAppearance().ApplyStyleCode(static_cast<std::uint8_t>(scheme.Glow));
    glow::TGlowButtonAppearance& compact = styler.CompactGlowButtonAppearance();
    compact.Assign(styler.GlowButtonAppearance());
    if (scheme.SoftCompactGlow) {
        compact.Hot = kSoftHot;
        compact.Down = kSoftDown;
        compact.Checked = kSoftChecked;
    }
}

/// What the tabs of a group and the styler's own tabs have alike.
void WriteTab(TTab& tab, const TGroupScheme& scheme, const TColors<4>& selected, const TColors<3>& borders)
{
    Write(tab, scheme.HotTab, &TTab::SetColorHot, &TTab::SetColorHotTo, &TTab::SetColorMirrorHot,
          &TTab::SetColorMirrorHotTo);
    Write(tab, selected, &TTab::SetColorSelected, &TTab::SetColorSelectedTo, &TTab::SetColorMirrorSelected,
          &TTab::SetColorMirrorSelectedTo);
    Write(tab, borders, &TTab::SetBorderColor, &TTab::SetBorderColorSelected,
          &TTab::SetBorderColorSelectedHot);
    tab.SetBorderColorHot(clHighlight);
    for (const auto setter : {&TTab::SetTextColor, &TTab::SetTextColorHot, &TTab::SetTextColorSelected})
        (tab.*setter)(scheme.Text);
    tab.SetGradient(ggVertical);
}

void WriteGroup(TGroupAppearance& group, const TGroupScheme& scheme)
{
    group.SetTextColor(scheme.Text);
    WriteFace(group, scheme.Group);

    WriteTab(group.TabAppearance(), scheme, scheme.SelectedGroupTab,
             {clHighlight, scheme.SelectedGroupTabBorder, scheme.SelectedGroupTabBorder});
    group.TabAppearance().SetGradientMirror(ggVertical);
    WriteFace(group.PageAppearance(), scheme.GroupPage);

    const auto& [color, colorTo, border, hot, hotTo, hotBorder] = scheme.GroupToolBar;
    TToolBarAppearance& toolBar = group.ToolBarAppearance();
    WriteGradient(toolBar.Color(), color, colorTo);
    toolBar.SetBorderColor(border);
    WriteGradient(toolBar.ColorHot(), hot, hotTo);
    toolBar.SetBorderColorHot(hotBorder);

    const TColors<4>& caption = scheme.GroupCaption;
    WriteCaption(group.CaptionAppearance(), {caption[0], caption[1], kKeep, scheme.Text},
                 {caption[2], caption[3], scheme.Text});
}

void WriteTabs(TTabAppearance& tab, const TGroupScheme& scheme)
{
    WriteGradient(tab.BackGround(), scheme.TabBackGround[0], scheme.TabBackGround[1]);
    WriteTab(tab, scheme, scheme.SelectedTab,
             {clNone, scheme.SelectedTabBorder[0], scheme.SelectedTabBorder[1]});
    tab.SetBorderColorDisabled(clNone);
    tab.SetTextColorDisabled(scheme.DisabledTabText);
    Write(tab, scheme.DisabledTab, &TTab::SetColorDisabled, &TTab::SetColorDisabledTo,
          &TTab::SetColorMirrorDisabled, &TTab::SetColorMirrorDisabledTo);
    for (const auto setter :
         {&TTab::SetGradientHot, &TTab::SetGradientMirrorHot, &TTab::SetGradientSelected,
          &TTab::SetGradientMirrorSelected, &TTab::SetGradientDisabled, &TTab::SetGradientMirrorDisabled})
        (tab.*setter)(ggVertical);
}

void ApplyScheme(TStyler& styler, const TScheme& scheme)
{
    WriteGradient(styler.Color(), scheme.Color);
    WriteGradient(styler.DockColor(), scheme.DockColor);
    if (scheme.FontColor != kKeep)
        styler.SetFont(styler.Font().WithColor(scheme.FontColor));
    Write(styler, scheme.RightHandle, &TStyler::SetRightHandleColor, &TStyler::SetRightHandleColorTo,
          &TStyler::SetRightHandleColorHot, &TStyler::SetRightHandleColorHotTo,
          &TStyler::SetRightHandleColorDown, &TStyler::SetRightHandleColorDownTo);
    WriteCaption(styler.CaptionAppearance(), scheme.Caption, scheme.CaptionHot);
    WriteButtons(styler.ButtonAppearance(), scheme);
    if (scheme.FloatingBorder != kKeep) {
        styler.SetFloatingWindowBorderColor(scheme.FloatingBorder);
        styler.SetFloatingWindowBorderWidth(kFloatingBorderWidth);
    }
    styler.SetRoundedCorners(scheme.RoundedCorners);
    styler.SetDragGripStyle(scheme.DragGrip);
    styler.SetBevelKind(scheme.RaisedBevel ? kRaisedBevel : 0);
    styler.SetBevelVisible(scheme.RaisedBevel);
    if (!scheme.Groups)
        return;

    WriteGlowButtons(styler, scheme);
    WriteGroup(styler.GroupAppearance(), *scheme.Groups);
    WriteTabs(styler.TabAppearance(), *scheme.Groups);
    WriteGradient(styler.ColorHot(), {scheme.ColorHot[0], scheme.ColorHot[1], gdVertical, {}});
    Write(styler, scheme.Border, &TStyler::SetBorderColor, &TStyler::SetBorderColorHot);
    WriteFace(styler.PageAppearance(), scheme.Groups->Page);
    WriteFace<TVistaBackground>(styler.PagerCaption(), scheme.Groups->PagerCaption);
}

TToolBarStyle StyleCodeOf(TToolBarStyle style)
{
    switch (style) {
    case bsOfficeXP: return bsWindowsXP;
    case bsOffice2003Classic: return bsCustom;
    default: return style;
    }
}

TToolBarStyle StyleFor(TXPColorScheme desktop)
{
    switch (desktop) {
    case xpBlue: return bsOffice2003Blue;
    case xpGreen: return bsOffice2003Olive;
    case xpGray: return bsOffice2003Silver;
    default: return bsOffice2003Classic;
    }
}

} // namespace

TKitToolBarOfficeStyler::TKitToolBarOfficeStyler(QObject* owner) : TCustomKitToolBarStyler(owner)
{
    connect(&TTheme::Current(), &TTheme::OnChange, this, &TKitToolBarOfficeStyler::AdaptToTheme);
    SetStyle(bsWindowsXP);
    SetStyle(bsOffice2003Blue);
}

void TKitToolBarOfficeStyler::SetStyle(TToolBarStyle value)
{
    if (!Store(style_, value))
        return;
    // Toolbars hand on no code while the scheme is half written.
    SetStyleCode(bsCustom);
    if (const auto scheme = SchemeOf(value))
        ApplyScheme(*this, *scheme);
    SetStyleCode(static_cast<std::uint8_t>(StyleCodeOf(value)));
    NotifyStylerClients(scColors);
}

void TKitToolBarOfficeStyler::ApplyStyleCode(std::uint8_t code)
{
    if (code <= bsOfficeXP)
        SetStyle(static_cast<TToolBarStyle>(code));
}

void TKitToolBarOfficeStyler::AdaptToTheme()
{
    if (AutoThemeAdapt())
        SetStyle(StyleFor(DetectXPColorScheme()));
}

TKitToolBarFantasyStyler::TKitToolBarFantasyStyler(QObject* owner) : TCustomKitToolBarStyler(owner)
{
    SetStyle(bsChocolate);
}

void TKitToolBarFantasyStyler::SetStyle(TToolBarFantasyStyle value)
{
    style_ = value;
    if (const auto scheme = SchemeOf(value))
        ApplyScheme(*this, *scheme);
}

} // namespace pelmora::toolbars
