#include "kit/panels/KitPanelGroup.h"

#include "support/ui/Ui.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace pelmora::panels {
namespace {

using testing::ElementsAre;

class PanelGroup : public testing::Test {
protected:
    PanelGroup()
    {
        group.SetBevelOuter(bvNone);
        group.SetBounds(0, 0, 200, 300);
    }

    void Add(int count, int height)
    {
        for (int i = 0; i < count; ++i) {
            panels.push_back(new TKitPanel(&group));
            panels.back()->SetBounds(1000, 1000, 60, height);
        }
        group.UpdateGroup();
    }

    std::vector<int> Each(int (TControl::*value)() const) const
    {
        std::vector<int> values;
        for (const TKitPanel* panel : panels)
            values.push_back((panel->*value)());
        return values;
    }

    TKitPanelGroup group;
    QScrollBar& bar = *group.findChild<QScrollBar*>();
    std::vector<TKitPanel*> panels;
};

TEST_F(PanelGroup, PlacesPanelsInColumns)
{
    group.SetColumns(2);
    group.SetColumns(0);
    Add(3, 50);
    panels[0]->raise();
    group.Arrange();
    EXPECT_THAT(Each(&TControl::Left), ElementsAre(8, 104, 8));
    EXPECT_THAT(Each(&TControl::Width), ElementsAre(92, 92, 92));
    EXPECT_THAT(Each(&TControl::Top), ElementsAre(8, 8, 66));
}

TEST_F(PanelGroup, RowsNeverOverlap)
{
    group.SetColumns(2);
    Add(3, 50);
    panels[1]->SetCollaps(true);
    EXPECT_EQ(panels[2]->Top(), 66);
    panels[1]->hide();
    group.UpdateGroup();
    EXPECT_EQ(panels[2]->Top(), 66);
}

TEST_F(PanelGroup, ClosesTheGapOfAPanelThatCollapsesClosesOrDies)
{
    Add(4, 50);
    panels[0]->SetCollaps(true);
    EXPECT_THAT(Each(&TControl::Top), ElementsAre(8, 36, 94, 152));

    panels[1]->Caption()->SetVisible(true);
    panels[1]->Caption()->SetCloseButton(true);
    QTest::mouseClick(panels[1], Qt::LeftButton, {}, {176, 8});
    EXPECT_THAT(Each(&TControl::Top), ElementsAre(8, 36, 36, 94));

    delete panels[2];
    group.UpdateGroup();
    EXPECT_EQ(panels[3]->Top(), 36);
}

TEST_F(PanelGroup, AMovedPanelIsReportedWhereItWasDroppedAndThenTakesItsRow)
{
    Add(2, 50);
    TKitPanel& moved = *panels[1];
    moved.Caption()->SetVisible(true);
    moved.CanMove = true;
    std::vector<int> dropped;
    QObject::connect(&moved, &TCustomKitPanel::OnEndMoveSize, [&] { dropped.push_back(moved.Top()); });
    const QPoint from(20, 10);
    const QPoint to = moved.mapToGlobal(from - QPoint(0, 60));
    QTest::mousePress(&moved, Qt::LeftButton, {}, from);
    test::MoveMouse(moved, moved.mapFromGlobal(to), Qt::LeftButton);
    QTest::mouseRelease(&moved, Qt::LeftButton, {}, moved.mapFromGlobal(to));
    EXPECT_THAT(dropped, ElementsAre(6));
    EXPECT_THAT(Each(&TControl::Top), ElementsAre(66, 8));
}

TEST_F(PanelGroup, ScrollsUntilTheLastRowIsInView)
{
    group.SetColumns(2);
    group.Caption()->SetVisible(true);
    Add(5, 100);
    ASSERT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.geometry(), QRect(184, 20, 16, 280));
    EXPECT_EQ(panels[1]->geometry(), QRect(96, 28, 84, 100));

    QWheelEvent wheel({50, 50}, {50, 50}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&group, &wheel);
    EXPECT_EQ(panels[0]->Top(), 24);
    bar.setValue(10000);
    EXPECT_EQ(panels[4]->BoundsRect().Bottom, 292);

    group.SetHeight(400);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(panels[1]->geometry(), QRect(104, 28, 92, 100));
}

TEST_F(PanelGroup, TheScrollRangeFollowsPanelsThatFitTheirText)
{
    Add(3, 50);
    for (TKitPanel* panel : panels) {
        panel->AutoSize()->Width = false;
        panel->AutoSize()->SetEnabled(true);
        panel->SetText(u"word "_qs.repeated(100));
    }
    // Narrower columns make taller panels, and wider ones shorter panels.
    for (const int columns : {2, 1}) {
        group.SetColumns(columns);
        EXPECT_FALSE(bar.isHidden()) << columns;
        bar.setValue(bar.maximum());
        EXPECT_EQ(panels[2]->BoundsRect().Bottom, 292) << columns;
    }
}

TEST_F(PanelGroup, LinesPanelsUpInOneRow)
{
    group.SetGroupStyle(gsHorizontal);
    Add(8, 50);
    EXPECT_EQ(bar.geometry(), QRect(0, 284, 200, 16));
    EXPECT_EQ(panels[1]->geometry(), QRect(76, 8, 60, 268));
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(panels[1]->Left(), 76 - 200 / 3);

    group.SetGroupStyle(gsVertical);
    EXPECT_EQ(bar.geometry(), QRect(184, 0, 16, 300));
}

} // namespace
} // namespace pelmora::panels
