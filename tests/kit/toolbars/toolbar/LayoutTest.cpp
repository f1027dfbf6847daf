#include "Form.h"
#include "kit/toolbars/glow/KitGlowButton.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "platform/ui/StyleTarget.h"

#include <QComboBox>

namespace pelmora::test {
namespace {

TEST(ToolBarLayout, TwoToolBarsLoadIntoOneRowAndTheSecondGivesWayFirst)
{
    Form form;
    form.Dock().BeginLoading();
    TKitToolBar& styles = form.AddBar("");
    TKitToolBar& file = form.AddBar("abc|def|ghijk");
    auto* box = new QComboBox(&styles);
    box->setObjectName(u"box"_qs);
    box->setFixedSize(145, 22);
    file.SetShowRightHandle(false);
    styles.SetShowRightHandle(false);
    file.move(3, 1);
    styles.move(302, 1);
    form.Dock().Loaded();

    EXPECT_EQ(form.Dock().Height(), 30);
    EXPECT_EQ(file.geometry(), QRect(3, 1, 297, 28));
    EXPECT_EQ(styles.geometry(), QRect(302, 1, 158, 26));
    std::vector<int> lefts;
    for (const auto* button : file.Items().OfType<TKitToolBarButton>())
        lefts.push_back(button->Left());
    EXPECT_THAT(lefts, testing::ElementsAre(9, 33, 57, 91, 115, 139, 173, 197, 221, 245, 269));
    EXPECT_EQ(file.GetItem(3)->geometry(), QRect(81, 2, 10, 24));

    form.show();
    for (const int width : {463, 462, 461, 460, 461, 462, 463, 100, 868}) {
        form.SetWidth(width);
        EXPECT_EQ(Shown(styles), width >= 463 ? "box" : "") << width;
        EXPECT_EQ(Shown(file), width > 100 ? "abc|def|ghijk" : "a") << width;
    }
    EXPECT_EQ(styles.geometry(), QRect(302, 1, 158, 26));
}

TEST(ToolBarLayout, ToolBarsStoredSideBySideKeepTheirOrderWhenTheyLoad)
{
    Form form;
    form.Dock().BeginLoading();
    TKitToolBar& first = form.AddBar("abcde");
    TKitToolBar& second = form.AddBar("ab");
    first.move(3, 1);
    second.move(5, 1);
    form.Dock().Loaded();
    EXPECT_EQ(form.Dock().Rows().Count(), 1);
    EXPECT_EQ(std::pair(first.Left(), second.Left()), std::pair(3, 148));
}

TEST(ToolBarLayout, TheToolBarFollowsItsControlsAsTheyComeMoveHideAndGo)
{
    Form form;
    TKitToolBar& bar = form.AddBar("abcde");
    EXPECT_EQ(bar.size(), QSize(143, 28));
    EXPECT_EQ(bar.LengthLimits().Min, 60);

    ButtonOf(bar, 0).SetLeft(100);
    EXPECT_EQ(ButtonOf(bar, 0).Left(), 9);
    bar.MoveItem(0, 2);
    bar.MoveItem(0, 5);
    EXPECT_EQ(Shown(bar), "bcade");
    bar.GetItem(0)->hide();
    delete bar.GetItem(1);
    const std::unique_ptr<TKitCustomToolBarButton> taken(&ButtonOf(bar, 1));
    taken->setParent(nullptr);
    EXPECT_EQ(taken->KitToolBar(), nullptr);
    EXPECT_EQ(Shown(bar), "de");
    EXPECT_EQ(bar.Width(), 71);

    taken->move(20, 2);
    taken->SetKitToolBar(&bar);
    EXPECT_EQ(taken->Left(), 33) << "inserted by its position";
    auto* late = new QWidget(&bar);
    late->resize(30, 40);
    EXPECT_TRUE(WaitFor([&] { return bar.size() == QSize(125, 44); }));
    EXPECT_EQ(form.Dock().Height(), 46);
    delete late;
    EXPECT_EQ(form.Dock().Height(), 30);
}

TEST(ToolBarLayout, ItsControlsLoadInTheOrderOfTheirPositionsWhateverTheOrderTheyWereGivenIn)
{
    // A control that shows answers each move, and one that does not answers none.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "on a form that shows" : "on a form that does not show yet");
        Form form;
        if (shown)
            ShowActive(form);
        form.Dock().BeginLoading();
        TKitToolBar& bar = form.AddBar("abcde");
        const QWidgetList made = bar.Items().All();
        for (const auto& [index, left] : {std::pair(3, 40), {1, 90}, {0, 60}, {2, 20}})
            made[index]->move(left, 2);
        made[4]->hide();
        form.Dock().Loaded();
        EXPECT_EQ(Shown(bar), "cdab");
        EXPECT_EQ(bar.IndexOfItem(made[4]), 2) << "one that does not show stays after the one before it";
        made[3]->move(100, 2);
        EXPECT_EQ(Shown(bar), "cdab") << "once loaded, a control moved by code goes back";
    }
}

TEST(ToolBarLayout, ButtonsGrowAndShrinkWithTheImagesAndForgetAListThatDies)
{
    Form form;
    TKitToolBar& bar = form.AddBar("ab");
    auto* large = new TImageList(&bar, {32, 32});
    bar.SetImages(large);
    EXPECT_EQ(bar.size(), QSize(103, 44));
    bar.SetImages(form.Images);
    EXPECT_EQ(bar.size(), QSize(71, 28));
    delete form.Images;
    EXPECT_EQ(bar.Images(), nullptr);
    EXPECT_EQ(ButtonOf(bar, 1).ImageIndex(), -1);
    bar.SetImages(large);
}

TEST(ToolBarLayout, AUsedButtonGivesWayLastUntilArrangingIsSwitchedOff)
{
    Form form;
    TKitToolBar& bar = form.AddBar("abcde");
    ButtonOf(bar, 4).Click();
    bar.SetWidth(100);
    EXPECT_EQ(Shown(bar), "abe");
    bar.SetWidth(143);
    bar.SetAutoArrangeButtons(false);
    ButtonOf(bar, 4).Click();
    bar.SetWidth(100);
    EXPECT_EQ(Shown(bar), "abc");
}

TEST(ToolBarLayout, TheRoomThatAControlLeavesGoesToThoseThatGaveWay)
{
    Form form;
    TKitToolBar& first = form.AddBar("abcde");
    TKitToolBar& second = form.AddBar("abc");
    second.SetBounds(148, 1, second.Width(), second.Height());
    form.SetWidth(210);
    ASSERT_EQ(Shown(first) + Shown(second), "abcda");
    first.GetItem(0)->hide();
    EXPECT_EQ(Shown(first), "bcde");
    first.GetItem(1)->hide();
    EXPECT_EQ(Shown(second), "abc");
}

TEST(ToolBarLayout, AWideControlMakesAColumnThickButNotTheFloatingToolBar)
{
    Form form;
    TKitToolBar& bar = form.AddBar("a", &form.Dock(daLeft));
    auto* wide = new QWidget;
    wide->resize(145, 22);
    bar.AddControl(*wide);
    EXPECT_EQ(bar.Width(), 149);
    bar.FloatToolBar({0, 0});
    EXPECT_EQ(bar.size(), QSize(173, 44));
}

TEST(ToolBarLayout, OnlyAPlacedToolBarCanStopSizingAndPositioning)
{
    Form form;
    TKitToolBar& docked = form.AddBar("ab");
    docked.SetAutoPositionControls(false);
    EXPECT_TRUE(docked.AutoPositionControls() && docked.AutoSize());

    TKitToolBar& placed = form.AddBar("ab", &form);
    placed.SetAutoPositionControls(false);
    placed.SetBounds(0, 0, 300, 50);
    ButtonOf(placed, 0).SetLeft(100);
    EXPECT_EQ(placed.size(), QSize(300, 50));
    EXPECT_EQ(ButtonOf(placed, 0).Left(), 100);
}

TEST(DockPanel, DocksOnEverySideAndTurnsItsToolBars)
{
    Form form;
    TKitToolBar& bar = form.AddBar("ab|c", &form.Dock(daRight));
    EXPECT_EQ(form.Dock(daRight).geometry(), QRect(569, 3, 31, 394));
    EXPECT_EQ(bar.geometry(), QRect(1, 286, 28, 105)) << "the first of a column stands at its far end";
    EXPECT_EQ(bar.GetItem(2)->geometry(), QRect(2, 57, 24, 10));

    form.Dock(daRight).SetAlign(daBottom);
    EXPECT_EQ(bar.size(), QSize(105, 28));
    EXPECT_EQ(form.Dock(daRight).size(), QSize(600, 30));
    bar.SetParent(&form);
    EXPECT_EQ(bar.State(), tsPlaced);
    EXPECT_EQ(form.Dock(daRight).Rows().Count(), 0);
    form.Dock(daRight).SetMinimumSize(0);
    EXPECT_EQ(form.Dock(daRight).Height(), 3);

    EXPECT_THROW(TKitDockPanel{&bar}, Exception);
    EXPECT_THROW(form.Dock().SetParent(&form.Dock(daLeft)), Exception);
    EXPECT_THROW(form.Dock().Rows().MoveToolBarToRow(bar, 0), Exception);
}

TEST(DockPanel, AFullSizeToolBarHasARowOfItsOwnAndALockedPanelRefusesOthers)
{
    Form form;
    TKitToolBar& other = form.AddBar("ab");
    TKitToolBar& full = form.AddBar("abc");
    full.SetBounds(200, 1, full.Width(), full.Height());
    ASSERT_EQ(form.Dock().Rows().Count(), 1);
    full.SetFullSize(true);
    EXPECT_EQ(full.geometry(), QRect(3, 1, 594, 28));
    other.SetTop(1);
    EXPECT_EQ(std::pair(other.RowIndex(), full.RowIndex()), std::pair(0, 1));

    other.SetParent(&form.Dock(daLeft));
    form.Dock().SetLockHeight(true);
    form.Dock().Loaded();
    EXPECT_FALSE(other.CanDockTo(form.Dock()));
    other.SetParent(&form.Dock());
    EXPECT_EQ(other.DockPanel(), &form.Dock(daLeft));
    EXPECT_EQ(other.RowIndex(), 0);

    full.hide();
    EXPECT_EQ(form.Dock().Height(), 30);
    other.SetParent(&form.Dock());
    EXPECT_EQ(other.geometry(), QRect(3, 1, 71, 28));
}

TEST(DockPanel, AHiddenToolBarLeavesItsRowAndCanDieThere)
{
    Form form;
    TKitToolBar& first = form.AddBar("a");
    TKitToolBar& second = form.AddBar("b");
    first.hide();
    EXPECT_EQ(second.Top(), 1);
    first.show();
    EXPECT_EQ(first.Top(), 30);
    second.hide();
    delete &second;
    EXPECT_THAT(form.Dock().ToolBars(), testing::ElementsAre(&first));
}

struct Target : QWidget, IKitStyleTarget {
    void ApplyStyleCode(std::uint8_t code) override { Code = code; }
    int Code = -1;
};

TEST(ToolBarStyling, TheDocksStylerReachesTheControlsUnlessItsCodeIsTheCustomOne)
{
    Form form;
    TKitToolBar& bar = form.AddBar("a");
    auto* target = new Target;
    auto* glowing = new glow::TKitGlowButton;
    bar.AddControl(*target);
    bar.AddControl(*glowing);
    auto styler = std::make_unique<TKitToolBarOfficeStyler>();
    styler->SetStyle(bsOffice2003Olive);
    form.Dock().SetToolBarStyler(styler.get());
    bar.SetToolBarStyler(nullptr);
    EXPECT_EQ(&bar.CurrentStyler(), styler.get());
    EXPECT_EQ(target->Code, bsOffice2003Olive);
    styler->SetStyle(bsOffice2003Classic);
    EXPECT_EQ(target->Code, bsOffice2003Olive);
    EXPECT_EQ(glowing->Appearance().Hot, styler->GlowButtonAppearance().Hot);
    styler->SetDragGripStyle(dsNone);
    EXPECT_EQ(bar.GetItem(0)->x(), 2);

    styler.reset();
    EXPECT_EQ(&bar.CurrentStyler(), &form.Dock().CurrentStyler());
    EXPECT_EQ(bar.GetItem(0)->x(), 9);
}

TEST(ToolBarStyling, AToolBarHearsOnlyItsCurrentStylerAndOutlivesItsLastDock)
{
    Form form;
    TCustomKitToolBarStyler docks;
    TCustomKitToolBarStyler own;
    form.Dock().SetToolBarStyler(&docks);
    TKitToolBar& bar = form.AddBar("");
    auto* target = new Target;
    bar.AddControl(*target);
    bar.SetParentStyler(false);
    bar.SetToolBarStyler(&own);
    target->Code = -1;
    docks.SetRoundedCorners(true);
    EXPECT_EQ(target->Code, -1);
    own.SetRoundedCorners(true);
    EXPECT_EQ(target->Code, 0);

    form.Dock().SetToolBarStyler(nullptr);
    bar.SetParentStyler(true);
    bar.FloatToolBar({0, 0});
    delete &form.Dock();
    EXPECT_EQ(bar.LastDockPanel(), nullptr);
    EXPECT_EQ(bar.OwnerForm(), &form);
    EXPECT_FALSE(Render(bar).isNull());
}

} // namespace
} // namespace pelmora::test
