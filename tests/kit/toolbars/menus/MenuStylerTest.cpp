#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/KitMenuUtil.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "platform/ui/Theme.h"
#include "support/ui/Ui.h"

namespace pelmora::test {

namespace {

using namespace menus;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

template <class Menu>
class Watched : public Menu {
public:
    void Refresh(bool remeasure) override { Seen = std::max(Seen, remeasure ? 2 : 1); }

    /// 0 for nothing, 1 for a repaint, 2 for measuring anew.
    int Seen = 0;
};

TEST(MenuStyler, WritesStoreRepaintOrRemeasure)
{
    using Styler = TKitMenuStyler;
    const struct {
        const char* name;
        void (*write)(Styler&);
        int mainMenu;
        int popupMenu;
    } cases[] = {
        {"colour", [](Styler& s) { s.IconBar().SetColor(1, clRed); }, 0, 0},
        {"frame", [](Styler& s) { s.SetMenuBorderColor(clRed); }, 0, 0},
        {"side bar layer", [](Styler& s) { s.SideBar().Image().SetImage({}); }, 0, 0},
        {"check colour", [](Styler& s) { s.SelectedItem().SetCheckColor(0, clRed); }, 1, 1},
        {"picture", [](Styler& s) { s.Background().SetImage({}); }, 1, 1},
        {"separator", [](Styler& s) { s.SetSeparator(TSeparator()); }, 1, 1},
        {"icon bar, size and all", [](Styler& s) { s.SetIconBar(TIconBar()); }, 1, 1},
        {"root item, font and all", [](Styler& s) { s.SetRootItem(TRootItem()); }, 1, 1},
        {"whole side bar", [](Styler& s) { s.SetSideBar(TSideBar()); }, 2, 2},
        {"hover colour", [](Styler& s) { s.RootItem().SetHoverColor(clRed); }, 2, 2},
        {"font", [](Styler& s) { s.SetFont(s.Font()); }, 2, 2},
        {"side bar", [](Styler& s) { s.SideBar().SetVisible(true); }, 2, 0},
    };
    for (const auto& c : cases) {
        const auto seenBy = [&](auto&& menu) {
            Styler styler;
            c.write(styler);
            menu.SetMenuStyler(&styler);
            menu.Seen = 0;
            c.write(styler);
            return menu.Seen;
        };
        EXPECT_EQ(seenBy(Watched<TKitMainMenu>()), c.mainMenu) << c.name;
        EXPECT_EQ(seenBy(Watched<TKitPopupMenu>()), c.popupMenu) << c.name;
    }
}

TEST(MenuStyler, IndexesAndTheIconBarSizeAreChecked)
{
    TKitMenuStyler styler;
    styler.RootItem().SetHoverColor(3, clRed);
    EXPECT_EQ(styler.RootItem().HoverColorMirrorTo(), clRed);
    EXPECT_THAT([&] { styler.RootItem().GetHoverColor(4); },
                ThrowsMessage<EInvalidPropertyIndex>(StrEq("Invalid property index 4.")));
    EXPECT_THROW(styler.IconBar().SetRadioColor(2, clRed), EInvalidPropertyIndex);
    EXPECT_THROW(styler.Separator().GetColor(-1), EInvalidPropertyIndex);
    styler.IconBar().SetSize(10);
    EXPECT_EQ(styler.IconBar().Size(), 16);
}

TEST(MenuStyler, AssignCopiesOnlyPartAndRefusesSchemeStylers)
{
    TKitMenuStyler source;
    source.SetMenuBorderColor(clRed);
    source.IconBar().SetColor(clRed);
    source.IconBar().SetCheckBorder(clRed);
    source.SelectedItem().SetCheckBorder(clRed);
    source.Separator().SetColor(clRed);
    source.SideBar().SetCaption(u"side"_qs);

    TKitMenuStyler target;
    target.Assign(source);
    EXPECT_EQ(target.IconBar().CheckBorder(), clRed);
    EXPECT_EQ(target.Separator().Color(), clRed);
    EXPECT_EQ(target.SideBar().Caption(), u"side"_qs);
    EXPECT_NE(target.MenuBorderColor(), clRed);
    EXPECT_NE(target.IconBar().Color(), clRed);
    EXPECT_NE(target.SelectedItem().CheckBorder(), clRed);

    target.IconBar().Assign(source.Separator());
    EXPECT_EQ(target.IconBar().Color(), clRed);
    EXPECT_THROW(target.IconBar().Assign(source.SideBar()), Exception);
    EXPECT_THROW(target.Assign(TKitMenuOfficeStyler()), Exception);
}

TEST(MenuStyler, MenuAndStylerOutliveEachOther)
{
    TKitMenuStyler styler;
    {
        TKitMainMenu menu;
        menu.SetMenuStyler(&styler);
    }
    EXPECT_EQ(styler.Menu(), nullptr);
    styler.SetUseSystemFont(false);

    TKitPopupMenu menu;
    for (QObject* owner : {static_cast<QObject*>(nullptr), static_cast<QObject*>(&menu)}) {
        menu.SetMenuStyler(new TKitMenuOfficeStyler(owner));
        delete menu.MenuStyler();
        EXPECT_EQ(menu.MenuStyler(), nullptr);
        EXPECT_EQ(menu.GetCurrentMenuStyler().objectName(), u"InternalMenuStyler"_qs);
    }
    // This one dies with its menu.
    menu.SetMenuStyler(new TKitMenuStyler(&menu));
}

TEST(MenuSchemes, WhatASchemeDoesNotNameStaysFromTheOneBefore)
{
    TKitMenuOfficeStyler office;
    office.SetStyle(osOffice2007Silver);
    office.SetStyle(osCustom);
    EXPECT_EQ(office.MenuBorderColor(), TColor(0x868686));
    office.SetStyle(osOffice2003Olive);
    office.SetStyle(osOfficeXP);
    EXPECT_EQ(office.IconBar().SeparatorColor(), TColor(0xC5C5C5));
    EXPECT_EQ(office.IconBar().RadioBorder(), TColor(0x385D3F));

    TKitMenuFantasyStyler fantasy;
    EXPECT_EQ(fantasy.MenuBorderColor(), TKitMenuStyler().MenuBorderColor());
    std::vector<std::pair<bool, bool>> sideBarAndTexture;
    for (const TFantasyStyle style : {fsWindowsClassic, fsWhidbey, fsTextured, fsWhidbey, fsArctic}) {
        fantasy.SetStyle(style);
        sideBarAndTexture.emplace_back(fantasy.SideBar().Visible(), !fantasy.Background().Image().isNull());
    }
    using testing::Pair;
    EXPECT_THAT(sideBarAndTexture, ElementsAre(Pair(true, false), Pair(true, false), Pair(false, true),
                                               Pair(false, true), Pair(false, false)));

    fantasy.SelectedItem().SetColorMirror(clRed);
    fantasy.SetStyle(fsCustom);
    EXPECT_EQ(fantasy.SelectedItem().ColorMirror(), clNone);
    EXPECT_EQ(fantasy.MenuBorderColor(), TColor(0xC0C0C0));
}

TEST(MenuSchemes, WhidbeysTextIsDarkOnItsLightColoursWhateverSchemeCameBefore)
{
    const auto darkOn = [](TColor text, TColor colour) {
        return ToQColor(colour).lightness() - ToQColor(text).lightness() > 128;
    };
    std::vector<TFont> fonts;
    for (const TFantasyStyle before : {fsMacOS, fsSilverFox, fsAquaBlue, fsArctic}) {
        TKitMenuFantasyStyler styler;
        styler.SetStyle(before);
        styler.SetStyle(fsWhidbey);
        const TSelectedItem& selected = styler.SelectedItem();
        EXPECT_FALSE(selected.UseSystemFont());
        EXPECT_TRUE(darkOn(selected.Font().Color, selected.Color())) << before;
        EXPECT_TRUE(darkOn(styler.Font().Color, styler.Background().Color())) << before;
        EXPECT_TRUE(darkOn(styler.RootItem().Font().Color, styler.RootItem().Color())) << before;
        fonts.push_back(selected.Font());
    }
    EXPECT_THAT(fonts, testing::Each(fonts.front()));
}

TEST(MenuSchemes, TheOfficeStylerFollowsStyleCodesAndTheDesktop)
{
    TKitMenuOfficeStyler styler;
    const std::pair<int, TOfficeStyle> steps[] = {
        {3, osOfficeXP},          {9, osOffice2007Silver}, {8, osOffice2007Silver},  {10, osOffice2007Silver},
        {130, osOffice2003Olive}, {7, osOfficeXP},         {5, osOffice2007Obsidian}};
    for (const auto& [code, style] : steps) {
        styler.ApplyStyleCode(static_cast<std::uint8_t>(code));
        EXPECT_EQ(styler.Style(), style) << code;
    }

    TTheme::Current().SetColorName(u"HomeStead"_qs);
    EXPECT_EQ(styler.Style(), osOffice2007Obsidian);
    styler.SetAutoThemeAdapt(true);
    TTheme::Current().SetColorName(u"Metallic"_qs);
    EXPECT_EQ(styler.Style(), osOffice2003Silver);
    TTheme::Current().SetColorName(std::nullopt);
    EXPECT_EQ(styler.Style(), osOfficeXP);
}

} // namespace

} // namespace pelmora::test
