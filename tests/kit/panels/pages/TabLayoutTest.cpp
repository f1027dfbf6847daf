#include "kit/panels/pages/TabLayout.h"

#include "support/ui/Ui.h"

namespace pelmora::pages {
namespace {

using testing::ElementsAre;

/// Room for two tabs in a row, and so three rows.
TTabStrip ThreeRows(int selected)
{
    return {.ControlSize = {104, 200},
            .Lengths = {40, 50, 45, 45, 60},
            .RowHeight = 20,
            .Selected = selected,
            .MultiLine = true};
}

TEST(TabLayout, RowsAreStretchedAndTheSelectedOneLiesNextToThePage)
{
    const TTabLayout layout = LayOutTabs(ThreeRows(2));
    EXPECT_THAT(layout.Tabs, ElementsAre(TRect{2, 2, 47, 22}, TRect{47, 2, 102, 22}, TRect{2, 42, 52, 62},
                                         TRect{52, 42, 102, 62}, TRect{2, 22, 102, 42}));
    EXPECT_EQ(layout.DisplayRect(), (TRect{4, 66, 100, 196}));
    EXPECT_EQ(layout.IndexOfTabAt({52, 42}), 3);
    EXPECT_EQ(layout.IndexOfTabAt({52, 62}), -1);
}

TEST(TabLayout, EachPositionHasItsOwnEdge)
{
    const std::tuple<TTabPosition, TRect, TRect> cases[] = {{tpTop, {2, 2, 42, 22}, {0, 22, 100, 80}},
                                                            {tpBottom, {2, 58, 42, 78}, {0, 0, 100, 58}},
                                                            {tpLeft, {2, 2, 22, 42}, {22, 0, 100, 80}},
                                                            {tpRight, {78, 2, 98, 42}, {0, 0, 78, 80}}};
    for (const auto& [position, tab, body] : cases) {
        const TTabLayout layout =
            LayOutTabs({.ControlSize = {100, 80}, .Lengths = {40}, .RowHeight = 20, .Position = position});
        EXPECT_THAT(layout.Tabs, ElementsAre(tab));
        EXPECT_EQ(layout.Body, body);
    }
}

TEST(TabLayout, RowsAreBalancedUnlessRagged)
{
    TTabStrip strip{
        .ControlSize = {104, 200}, .Lengths = {30, 30, 30, 30}, .RowHeight = 20, .MultiLine = true};
    EXPECT_EQ(LayOutTabs(strip).Tabs[2], (TRect{2, 2, 52, 22}));
    strip.RaggedRight = true;
    EXPECT_EQ(LayOutTabs(strip).Tabs[2], (TRect{62, 22, 92, 42}));
}

TEST(TabLayout, ScrollOppositeSendsTheRowsBeforeTheSelectedOneAcrossThePage)
{
    TTabStrip strip = ThreeRows(2);
    strip.ScrollOpposite = true;
    const TTabLayout layout = LayOutTabs(strip);
    EXPECT_EQ(layout.Body, (TRect{0, 42, 104, 178}));
    EXPECT_EQ(layout.Tabs[0].Top, 178);
    EXPECT_EQ(layout.Tabs[2].Bottom, 42);
}

TEST(TabLayout, ASingleRowScrollsNoFurtherThanTheSelectedTabNeeds)
{
    TTabStrip strip{
        .ControlSize = {150, 100}, .Lengths = {50, 50, 50, 50, 50}, .RowHeight = 20, .Selected = 3};
    strip.FirstShown = FirstShownForSelected(strip);
    const TTabLayout layout = LayOutTabs(strip);
    EXPECT_EQ(layout.Tabs[3], (TRect{52, 2, 102, 22}));
    EXPECT_EQ(layout.IndexOfTabAt(layout.Scroller.TopLeft()), -1);
    strip.Selected = 1;
    EXPECT_EQ(FirstShownForSelected(strip), 1);
}

TEST(TabLayout, ATabLongerThanTheControlGetsARowAndKeepsItsLength)
{
    for (const int width : {0, 50}) {
        const TTabLayout layout = LayOutTabs(
            {.ControlSize = {width, 100}, .Lengths = {80, 90}, .RowHeight = 20, .MultiLine = true});
        EXPECT_THAT(layout.Tabs, ElementsAre(TRect{2, 22, 82, 42}, TRect{2, 2, 92, 22}));
    }
}

} // namespace
} // namespace pelmora::pages
