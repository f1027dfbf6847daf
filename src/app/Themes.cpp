#include "app/Themes.h"

#include "kit/panels/KitPanel.h"
#include "kit/panels/pages/KitPageControl.h"
#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "platform/ui/Application.h"

#include <QScopeGuard>

#include <algorithm>
#include <variant>

namespace pelmora {

namespace {

using enum menus::TFantasyStyle;
using enum menus::TOfficeStyle;
using enum panels::TKitPanelStyle;
using enum toolbars::TToolBarFantasyStyle;
using enum toolbars::TToolBarStyle;

constexpr int kDefaultTheme = 9;

struct TOfficeStyles {
    toolbars::TToolBarStyle ToolBar;
    menus::TOfficeStyle Menu;
};

struct TFantasyStyles {
    toolbars::TToolBarFantasyStyle ToolBar;
    menus::TFantasyStyle Menu;
};

/// The colours that a scheme may take over from its stylers.
enum TStylerColor { cSeparator, cMenuBorder, cButton, cButtonTo };
using TSchemeColor = std::variant<TColor, TStylerColor>;

struct TScheme {
    int Code;
    /// Null for a scheme that the theme box does not offer.
    const char16_t* Name;
    std::variant<TOfficeStyles, TFantasyStyles> Styles;
    panels::TKitPanelStyle PanelStyle;
    TSchemeColor NormalBorder;
    TSchemeColor HotBorder;
    TSchemeColor Tab;
    TSchemeColor TabTo;
    TSchemeColor TabBorder;
    /// Runs last, and changes what the scheme does in its own way.
    void (*Finish)(const TThemedControls&) = nullptr;
};

void SetPanelGradient(panels::TKitPanel& panel, TColor edges, TColor middle)
{
    panel.SetColor(edges);
    panel.SetColorTo(middle);
    panel.SetColorMirror(middle);
    panel.SetColorMirrorTo(edges);
}

void SetHotButtons(const TThemedControls& controls, TColor colorTo, TColor border)
{
    toolbars::TButtonAppearance& buttons = controls.ToolBarFantasyStyler->ButtonAppearance();
    buttons.SetColorHot(clWhite);
    buttons.SetColorHotTo(colorTo);
    buttons.SetBorderHotColor(border);
}

void FinishChocolate(const TThemedControls& controls)
{
    constexpr TColor kBackground = 0xB5DDDD;
    SetPanelGradient(*controls.PanelMain, kBackground, clWhite);
    controls.ToolBarFantasyStyler->DockColor().SetColor(kBackground);
    controls.ToolBarFantasyStyler->DockColor().SetColorTo(kBackground);
}

void FinishArctic(const TThemedControls& controls)
{
    toolbars::TKitToolBarFantasyStyler& styler = *controls.ToolBarFantasyStyler;
    styler.Color().SetColor(styler.DockColor().Color());
    styler.Color().SetColorTo(styler.DockColor().ColorTo());
    styler.Color().SetDirection(toolbars::gdVertical);
    styler.ButtonAppearance().SetBorderHotColor(controls.MenuFantasyStyler->RootItem().SelectedBorderColor());
    SetPanelGradient(*controls.PanelMain, styler.DockColor().ColorTo(), styler.DockColor().Color());
    controls.PanelMain->SetColorMirrorTo(0xFBEEE6);
}

void FinishDesertBeach(const TThemedControls& controls)
{
    SetHotButtons(controls, 0xA6CAF0, 0xA6CAF0);
}

void FinishVanilla(const TThemedControls& controls)
{
    SetHotButtons(controls, clWhite, clSilver);
    menus::TRootItem& barItems = controls.MenuFantasyStyler->RootItem();
    barItems.SetHoverColor(clWhite);
    barItems.SetHoverColorTo(clWhite);
    barItems.SetHoverBorderColor(clSilver);
    pages::TKitPageControl& tabs = *controls.PageControl;
    tabs.SetActiveColor(0xE8E8E8);
    tabs.SetActiveColorTo(0xF8E8E8);
    tabs.SetActiveFont(tabs.ActiveFont().WithColor(clNavy));
}

// clang-format off
constexpr TScheme kSchemes[] = {
    {0, u"Blue", TOfficeStyles{bsOffice2003Blue, osOffice2003Blue}, psOffice2003Blue,
        cSeparator, cMenuBorder, cButton, cButtonTo, cButton},
    {1, u"Purple", TOfficeStyles{bsOffice2003Silver, osOffice2003Silver}, psOffice2003Silver,
        clSilver, cMenuBorder, cButton, cButtonTo, cButton},
    {2, u"Olive", TOfficeStyles{bsOffice2003Olive, osOffice2003Olive}, psOffice2003Olive,
        clSilver, cSeparator, cButton, cButtonTo, cButton},
    {3, u"Classic", TOfficeStyles{bsOfficeXP, osOfficeXP}, psXP,
        clSilver, cSeparator, clWhite, cButtonTo, clWhite},
    {4, u"Chocolate", TFantasyStyles{bsChocolate, fsChocolate}, psCustom,
        clSilver, cMenuBorder, TColor(0xD7EDED), TColor(0x8AC2C1), clWhite, FinishChocolate},
    {5, u"Arctic", TFantasyStyles{bsArctic, fsArctic}, psCustom,
        cMenuBorder, clAqua, cButtonTo, cButton, clSilver, FinishArctic},
    {6, u"Silverfox", TFantasyStyles{bsSilverFox, fsSilverFox}, psCustom,
        clSilver, cMenuBorder, cButton, cButtonTo, clWhite},
    {7, u"Desert Beach", TFantasyStyles{bsSoftSand, fsSoftSand}, psCustom,
        TColor(0x00CAF0), cSeparator, clWhite, TColor(0xC2DBF5), clWhite, FinishDesertBeach},
    {8, nullptr, TFantasyStyles{bsAquaBlue, fsAquaBlue}, psCustom,
        cMenuBorder, clWhite, cButtonTo, cButton, clSilver},
    {9, u"Vanilla", TFantasyStyles{bsMacOS, fsMacOS}, psCustom,
        TColor(0xC0DCC0), TColor(0xEBD362), cButton, cButtonTo, clWhite, FinishVanilla},
    {10, u"Whidbey", TFantasyStyles{bsWhidbey, fsWhidbey}, psWhidbey,
        clSilver, cMenuBorder, cButtonTo, cButton, clSilver},
};
// clang-format on

const TScheme& SchemeOf(int code)
{
    const auto found = std::ranges::find(kSchemes, code, &TScheme::Code);
    return found == std::end(kSchemes) ? SchemeOf(kDefaultTheme) : *found;
}

/// The two stylers that a scheme uses.
struct TStylers {
    toolbars::TCustomKitToolBarStyler& ToolBar;
    menus::TCustomKitMenuStyler& Menu;

    TColor Resolve(const TSchemeColor& color) const
    {
        if (const auto* own = std::get_if<TColor>(&color))
            return *own;
        const TColor colors[] = {Menu.Separator().Color(), Menu.MenuBorderColor(),
                                 ToolBar.ButtonAppearance().Color(), ToolBar.ButtonAppearance().ColorTo()};
        return colors[std::get<TStylerColor>(color)];
    }
};

TStylers ApplyStyles(const TThemedControls& controls, const TScheme& scheme)
{
    const auto use = [&](auto* toolBarStyler, auto* menuStyler, const auto& styles) {
        controls.DockPanel->SetToolBarStyler(toolBarStyler);
        controls.MainMenu->SetMenuStyler(menuStyler);
        toolBarStyler->SetStyle(styles.ToolBar);
        menuStyler->SetStyle(styles.Menu);
        controls.PanelStyler->SetStyle(scheme.PanelStyle);
        // The classic panels are painted in their own colours before the tabs and the panel are recoloured.
        if (scheme.PanelStyle == psXP)
            ProcessMessages();
        return TStylers{*toolBarStyler, *menuStyler};
    };
    if (const auto* office = std::get_if<TOfficeStyles>(&scheme.Styles))
        return use(controls.ToolBarOfficeStyler, controls.MenuOfficeStyler, *office);
    return use(controls.ToolBarFantasyStyler, controls.MenuFantasyStyler,
               std::get<TFantasyStyles>(scheme.Styles));
}

void ColorTabs(pages::TKitPageControl& tabs, const TScheme& scheme, const TStylers& stylers)
{
    tabs.SetActiveColor(clWhite);
    tabs.SetActiveColorTo(clWhite);
    tabs.SetDefaultTabColor(stylers.Resolve(scheme.Tab));
    tabs.SetDefaultTabColorTo(stylers.Resolve(scheme.TabTo));
    tabs.SetTabHoverColor(tabs.DefaultTabColorTo());
    tabs.SetTabHoverColorTo(tabs.DefaultTabColor());
    tabs.SetTabHoverBorder(clWhite);
    tabs.SetTabBorderColor(stylers.Resolve(scheme.TabBorder));
}

} // namespace

TAppliedTheme ApplyThemeTo(const TThemedControls& controls, int code)
{
    const TScheme& scheme = SchemeOf(code);
    controls.MainMenu->BeginUpdate();
    const QScopeGuard endUpdate([&] { controls.MainMenu->EndUpdate(); });

    controls.PanelMain->SetGradientDirection(panels::gdVertical);
    controls.ToolBarFantasyStyler->DockColor().SetDirection(toolbars::gdVertical);
    const TStylers stylers = ApplyStyles(controls, scheme);
    ColorTabs(*controls.PageControl, scheme, stylers);
    const toolbars::TGradientBackground& dock = stylers.ToolBar.DockColor();
    SetPanelGradient(*controls.PanelMain, dock.Color(), dock.ColorTo());
    if (scheme.Finish)
        scheme.Finish(controls);
    controls.PageControl->SetTabBackGroundColor(controls.PanelMain->Color());
    return {scheme.Code, stylers.Resolve(scheme.NormalBorder), stylers.Resolve(scheme.HotBorder)};
}

QStringList ThemeNames()
{
    QStringList names;
    for (const TScheme& scheme : kSchemes)
        if (scheme.Name)
            names << QString::fromUtf16(scheme.Name);
    return names;
}

int ThemeCodeAt(int index)
{
    for (const TScheme& scheme : kSchemes)
        if (scheme.Name && index-- == 0)
            return scheme.Code;
    return kDefaultTheme;
}

int ThemeIndexOf(int code)
{
    const char16_t* name = SchemeOf(code).Name;
    return name ? static_cast<int>(ThemeNames().indexOf(QStringView(name))) : -1;
}

} // namespace pelmora
