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
    TKitToolBarFantasyStyler target;
    target.Assign(source);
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
