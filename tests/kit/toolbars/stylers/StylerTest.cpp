#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/MenuStyler.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "platform/ui/Theme.h"
#include "support/ui/Ui.h"

namespace pelmora::toolbars {
namespace {

using testing::ElementsAre;
using TStyler = TCustomKitToolBarStyler;

struct Client : QObject, IStylerClient {
    explicit Client(TStyler& styler) { styler.RegisterStylerClient(this); }
    void StylerChanged(TStylerChange code) override { codes.push_back(code); }

    std::vector<int> codes;
};

TEST(ToolBarStyler, EachWriteSendsItsCode)
{
    const std::pair<void (*)(TStyler&), std::vector<int>> cases[] = {
        {[](TStyler& s) { s.SetFont(s.Font()); }, {1}},
        {[](TStyler& s) { s.SetBackGroundDisplay(bdStretch); }, {1}},
        {[](TStyler& s) { s.SetBorderColor(clRed); }, {2}},
        {[](TStyler& s) { s.SetBorderColor(clNone); }, {}},
        {[](TStyler& s) { s.SetRoundedCorners(true); }, {2}},
        {[](TStyler& s) { s.DockColor().SetColor(clWhite); }, {2}},
        {[](TStyler& s) { s.SetColor(s.ColorHot()); }, {}},
        {[](TStyler& s) { s.ColorHot().SetColor(clRed); }, {}},
        {[](TStyler& s) { s.ButtonAppearance().SetColor(clRed); }, {}},
        {[](TStyler& s) { s.ContainerAppearance().SetLine3D(false); }, {4}},
        {[](TStyler& s) { s.SetDragGripStyle(dsNone); }, {5}},
        {[](TStyler& s) { s.SetKitMenuStyler(nullptr); }, {6}},
        {[](TStyler& s) { s.TabAppearance().BackGround().SetSteps(2); }, {10}},
        {[](TStyler& s) { s.TabAppearance().SetBorderColorHot(clRed); }, {}},
        {[](TStyler& s) { s.GroupAppearance().CaptionAppearance().SetCaptionColor(clRed); }, {10}},
        {[](TStyler& s) { s.GroupAppearance().ToolBarAppearance().Color().SetColor(clRed); }, {}},
        {[](TStyler& s) { s.PagerCaption().SetTextColor(clRed); }, {11}},
    };
    for (const auto& c : cases) {
        TStyler styler;
        Client client(styler);
        c.first(styler);
        EXPECT_EQ(client.codes, c.second) << "case " << &c - cases;
    }
}

TEST(ToolBarStyler, KeepsNoReferenceToWhatHasDied)
{
    TStyler styler;
    Client client(styler);
    styler.RegisterStylerClient(&client);
    {
        const Client shortLived(styler);
        menus::TKitMenuStyler menuStyler;
        styler.SetKitMenuStyler(&menuStyler);
        EXPECT_EQ(&styler.CurrentMenuStyler(), &menuStyler);
    }
    EXPECT_EQ(styler.CurrentMenuStyler().objectName(), u"InternalMenuStyler"_qs);
    styler.UnregisterStylerClient(&client);
    styler.SetRoundedCorners(false);
    EXPECT_THAT(client.codes, ElementsAre(6, 6));
}

TEST(ToolBarStyler, AssignCopiesOnlyPartOfTheLook)
{
    TKitToolBarOfficeStyler source;
    source.ButtonAppearance().SetGradientDirectionHot(gdHorizontal);
    source.SetBackGroundDisplay(bdCenter);
    TKitToolBarFantasyStyler target;
    const Client client(target);
    target.Assign(source);
    // The display, the floating border and two hot colours of the caption differ. Copied pictures, fonts and
    // gradients say nothing.
    EXPECT_THAT(client.codes, ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(target.DockColor().Color(), TColor(0xF5BFA0));
    EXPECT_EQ(target.ButtonAppearance().BorderHotColor(), clNavy);
    EXPECT_EQ(target.ButtonAppearance().GradientDirectionHot(), gdVertical);
    EXPECT_EQ(target.RightHandleColor(), TColor(0xD7EDED));

    target.SetGroupAppearance(source.GroupAppearance());
    EXPECT_EQ(target.GroupAppearance().TabAppearance().ColorSelected(), TColor(0x9EDFFB));
    EXPECT_EQ(target.GroupAppearance().ToolBarAppearance().BorderColor(), clNone);

    EXPECT_NO_THROW(target.Color().Assign(source));
    EXPECT_THAT([&] { target.Assign(source.Color()); },
                testing::ThrowsMessage<Exception>(
                    testing::StrEq("Cannot assign a TGradientBackground to a TKitToolBarFantasyStyler")));
}

TEST(ToolBarStyler, AssignTakesTheLookOfAMenuStylerWithSchemes)
{
    using namespace menus;
    TKitMenuOfficeStyler office;
    office.SetStyle(osOffice2007Luna);
    TKitMenuFantasyStyler fantasy;
    fantasy.SetStyle(fsWindowsClassic);
    TKitMenuStyler own;
    for (TCustomKitMenuStyler* menuStyler : std::initializer_list<TCustomKitMenuStyler*>{&office, &fantasy}) {
        TKitToolBarOfficeStyler source;
        source.SetKitMenuStyler(menuStyler);
        for (TCustomKitMenuStyler* current : std::initializer_list<TCustomKitMenuStyler*>{nullptr, &own}) {
            TKitToolBarFantasyStyler target;
            target.SetKitMenuStyler(current);
            target.Assign(source);
            EXPECT_EQ(target.CurrentMenuStyler().RootItem().SelectedColor(),
                      menuStyler->RootItem().SelectedColor());
            EXPECT_EQ(target.CurrentMenuStyler().SideBar().Visible(), menuStyler->SideBar().Visible());
        }
    }
}

TEST(OfficeStyler, EachStyleHasItsCode)
{
    TKitToolBarOfficeStyler styler;
    std::vector<int> codes;
    for (std::uint8_t style = 0; style <= bsOfficeXP; ++style) {
        styler.ApplyStyleCode(style);
        codes.push_back(styler.StyleCode());
    }
    EXPECT_THAT(codes, ElementsAre(0, 1, 2, 8, 4, 5, 6, 7, 8, 9, 6));

    Client client(styler);
    styler.SetStyle(bsOfficeXP);
    styler.SetStyle(bsCustom);
    EXPECT_THAT(client.codes, ElementsAre(2));
}

/// What the overview of the schemes gives for one style.
struct TLook {
    TColor Color, ColorTo;
    TGradientDirection Direction;
    TColor Dock, DockTo;
    TGradientDirection DockDirection;
    TDragGripStyle Grip;
    bool Rounded;
    bool Bevel;
    int Code = 0;

    bool operator==(const TLook&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TLook& look)
    {
        return out << std::hex << look.Color.Value << ' ' << look.ColorTo.Value << ' ' << look.Direction
                   << ' ' << look.Dock.Value << ' ' << look.DockTo.Value << ' ' << look.DockDirection << ' '
                   << look.Grip << ' ' << look.Rounded << look.Bevel << ' ' << look.Code;
    }
};

TLook LookOf(const TStyler& styler)
{
    const TGradientBackground& color = styler.Color();
    const TGradientBackground& dock = styler.DockColor();
    EXPECT_EQ(dock.Steps(), 128);
    // Only a raised bevel is ever shown.
    EXPECT_EQ(styler.BevelKind(), styler.BevelVisible() ? 2 : 0);
    return {color.Color(),         color.ColorTo(),   color.Direction(),      dock.Color(),
            dock.ColorTo(),        dock.Direction(),  styler.DragGripStyle(), styler.RoundedCorners(),
            styler.BevelVisible(), styler.StyleCode()};
}

TEST(OfficeStyler, EachSchemeHasItsBackgroundsAndGrip)
{
    constexpr TColor face = clBtnFace;
    constexpr TLook xp{face, face, gdVertical, face, face, gdHorizontal, dsSingleLine, false, true, 6};
    const std::pair<TToolBarStyle, TLook> cases[] = {
        {bsOffice2003Silver,
         {0xECE2E1, 0xB39698, gdVertical, 0xE6D8D8, 0xF7F3F3, gdHorizontal, dsDots, true, false, 1}},
        {bsOffice2003Olive,
         {0xCFF0EA, 0x8CC0B1, gdVertical, 0xAADADA, 0xE4F1F2, gdHorizontal, dsDots, true, false, 2}},
        {bsOffice2003Classic,
         {clWhite, 0xC9D1D5, gdVertical, 0xD2BDB6, 0xD2BDB6, gdHorizontal, dsDots, true, false, 8}},
        {bsOffice2007Luna,
         {0xEDD8C7, 0xF6E9D9, gdVertical, 0xEDD8C7, 0xFAF1E9, gdHorizontal, dsNone, true, false, 4}},
        {bsOffice2007Obsidian,
         {0xC5BBB4, 0xECECE5, gdVertical, 0xCFC6C1, 0xC5BBB4, gdHorizontal, dsNone, true, false, 5}},
        {bsWindowsXP, xp},
        {bsWhidbeyStyle,
         {0xF5F9FA, 0xA8C0C0, gdVertical, 0xD7E5E5, 0xE7F2F3, gdHorizontal, dsDots, true, false, 7}},
        {bsOffice2007Silver,
         {0xE7DCD5, 0xF4F4EE, gdVertical, 0xE5D7D7, 0xF7F3F3, gdHorizontal, dsNone, true, false, 9}},
        {bsCustom,
         {0xE7DCD5, 0xF4F4EE, gdVertical, 0xE5D7D7, 0xF7F3F3, gdHorizontal, dsNone, true, false, 8}},
        {bsOfficeXP, xp},
        {bsOffice2003Blue,
         {0xFDEADA, 0xE4AE88, gdVertical, 0xF5BFA0, 0xFADAC4, gdHorizontal, dsDots, true, false, 0}},
    };
    TKitToolBarOfficeStyler styler;
    for (const auto& [style, look] : cases) {
        styler.SetStyle(style);
        EXPECT_EQ(LookOf(styler), look) << style;
    }
}

TEST(FantasyStyler, EachSchemeHasItsBackgroundsAndGrip)
{
    constexpr TColor ice = clInactiveCaptionText;
    const std::pair<TToolBarFantasyStyle, TLook> cases[] = {
        {bsArctic, {clWhite, clNone, gdHorizontal, clWhite, ice, gdVertical, dsFlatDots, true, false}},
        {bsAquaBlue, {clMenu, clMenu, gdHorizontal, clWhite, clWhite, gdVertical, dsSingleLine, true, false}},
        {bsChocolate, {0xD7EDED, 0x8AC2C1, gdVertical, 0xD9FFFF, 0xC1FFFE, gdVertical, dsDots, true, false}},
        {bsMacOS, {clWhite, 0xF3F3F3, gdVertical, 0xF3F3F3, clWhite, gdVertical, dsDoubleLine, true, false}},
        {bsSilverFox, {clWhite, 0xC5BAB7, gdVertical, 0xD1C9C8, 0xD1C9C8, gdVertical, dsDots, true, false}},
        {bsSoftSand,
         {clWhite, 0xE7F7FF, gdVertical, 0xE7F7FF, clWhite, gdHorizontal, dsFlatDots, true, false}},
        {bsTerminalGreen,
         {clWindow, clNone, gdHorizontal, clMenu, clMenu, gdVertical, dsDoubleLine, false, false}},
        {bsTextured,
         {0xCFD5F3, 0xCFD5F3, gdVertical, 0xCFD5F3, clNone, gdVertical, dsFlatDots, false, false}},
        {bsWindowsClassic,
         {clMenu, clMenu, gdHorizontal, clMenu, clMenu, gdVertical, dsSingleLine, false, false}},
        {bsWhidbey, {0xF5F9FA, 0xA8C0C0, gdVertical, 0xD7E5E5, 0xE7F2F3, gdHorizontal, dsDots, true, false}},
    };
    for (const auto& [style, look] : cases) {
        TKitToolBarFantasyStyler styler;
        styler.SetBevelKind(2);
        styler.SetBevelVisible(true);
        styler.SetStyle(style);
        EXPECT_EQ(LookOf(styler), look) << style;
        EXPECT_EQ(styler.Color().Steps(), 64) << style;
    }
}

TEST(OfficeStyler, ASchemeKeepsWhatItDoesNotSet)
{
    TKitToolBarOfficeStyler styler;
    styler.SetStyle(bsOffice2003Olive);
    EXPECT_EQ(styler.RightHandleColorHot(), TColor(0xD3F8FF));
    EXPECT_EQ(styler.RightHandleColorDown(), TColor(0x087FE8));
    styler.Color().SetSteps(5);
    styler.SetStyle(bsOffice2007Luna);
    EXPECT_EQ(styler.Color().Color(), TColor(0xEDD8C7));
    EXPECT_EQ(styler.Color().Steps(), 5);
    EXPECT_EQ(styler.ButtonAppearance().Color(), TColor(0xCFF0EA));
}

TEST(OfficeStyler, FollowsTheDesktopWhenAskedTo)
{
    TKitToolBarOfficeStyler following, fixed;
    following.SetAutoThemeAdapt(true);
    following.Loaded();
    EXPECT_EQ(following.Style(), bsOffice2003Classic);
    TTheme::Current().SetColorName(u"HomeStead"_qs);
    EXPECT_EQ(following.Style(), bsOffice2003Olive);
    EXPECT_EQ(fixed.Style(), bsOffice2003Blue);
    TTheme::Current().SetColorName({});
}

TEST(FantasyStyler, AppliesTheSameStyleAgain)
{
    TKitToolBarFantasyStyler styler;
    styler.DockColor().SetColor(clRed);
    styler.SetStyle(bsChocolate);
    EXPECT_EQ(styler.DockColor().Color(), TColor(0xD9FFFF));

    styler.SetStyle(bsWhidbey);
    EXPECT_EQ(styler.Font().Color, clMaroon);
    EXPECT_EQ(styler.TabAppearance().TextColorDisabled(), clSilver);
    EXPECT_EQ(styler.TabAppearance().ColorDisabled(), clNone);
    EXPECT_EQ(styler.StyleCode(), 0);

    Client client(styler);
    styler.SetStyle(bsUser);
    EXPECT_THAT(client.codes, ElementsAre());
}

} // namespace
} // namespace pelmora::toolbars
