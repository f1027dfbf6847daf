#include "Form.h"
#include "kit/toolbars/toolbar/FloatingWindow.h"
#include "kit/toolbars/toolbar/ToolBarMouse.h"

#include <QSignalSpy>

namespace pelmora::test {
namespace {

class ToolBarDrag : public testing::Test {
protected:
    ToolBarDrag() { ShowActive(form); }
    ~ToolBarDrag() override { RunDeferredDeletes(); }

    void DragTo(int x, int y) { MoveMouse(form, {x, y}, Qt::LeftButton); }
    void Drop() { Release(form, {}); }

    Form form;
    TKitToolBar& bar = form.AddBar("abcde");
};

TEST_F(ToolBarDrag, AToolBarSlidesFloatsAndDocksOnAnotherSideInOneDrag)
{
    const QSignalSpy undocked(&bar, &TKitToolBar::OnUnDocked);
    const QSignalSpy docked(&bar, &TKitToolBar::OnDocked);
    Press(bar, {3, 10});
    DragTo(106, 56);
    EXPECT_EQ(bar.pos(), QPoint(103, 1));
    DragTo(106, 57);
    ASSERT_EQ(bar.State(), tsFloating);
    EXPECT_EQ(bar.size(), QSize(124, 44));
    EXPECT_EQ(bar.window()->geometry(), QRect(form.mapToGlobal(QPoint(106, 57)), QSize(130, 50)));
    EXPECT_EQ(form.Dock().Height(), 3);

    const QPointer window(bar.window());
    DragTo(18, 200);
    EXPECT_EQ(bar.mapToGlobal(QPoint(3, 10)), form.mapToGlobal(QPoint(18, 200)));
    DragTo(17, 200);
    EXPECT_EQ(bar.DockPanel(), &form.Dock(daLeft));
    DragTo(17, 150);
    EXPECT_EQ(bar.geometry(), QRect(1, 137, 28, 143));
    Drop();
    DragTo(300, 300);
    RunDeferredDeletes();
    EXPECT_TRUE(bar.isVisible() && bar.State() == tsDocked && !window && !QWidget::mouseGrabber());
    EXPECT_EQ(std::pair(int(undocked.size()), int(docked.size())), std::pair(1, 1));
}

TEST_F(ToolBarDrag, AToolBarJoinsAndLeavesTheRowOfAnother)
{
    TKitToolBar& second = form.AddBar("ab");
    Press(second, {3, 10});
    DragTo(203, 20);
    EXPECT_EQ(second.pos(), QPoint(200, 1));
    EXPECT_EQ(form.Dock().Height(), 30);
    DragTo(203, 33);
    EXPECT_EQ(second.pos(), QPoint(200, 30));
    Drop();
}

TEST_F(ToolBarDrag, TheSwitchesAndTheRightButtonHoldAToolBarBack)
{
    Press(bar, {3, 10}, Qt::RightButton);
    EXPECT_FALSE(bar.Mouse().IsDragging());
    MoveMouse(bar, {3, 10});
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeAllCursor);
    bar.SetLocked(true);
    MoveMouse(bar, {3, 10});
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
    Press(bar, {3, 10});
    EXPECT_FALSE(bar.Mouse().IsDragging());

    bar.SetLocked(false);
    bar.SetAllowFloating(false);
    Press(bar, {3, 10});
    DragTo(300, 200);
    EXPECT_EQ(bar.State(), tsDocked);
    bar.SetAllowFloating(true);
    bar.SetDockableTo(dtTop);
    DragTo(10, 200);
    bar.SetLocked(true);
    bar.SetAllowFloating(false);
    EXPECT_TRUE(bar.State() == tsFloating && bar.AllowFloating() && !bar.Locked());
    Drop();
}

TEST_F(ToolBarDrag, PullingAnEdgeChangesTheRowsAndLeavesTheOppositeEdge)
{
    bar.FloatToolBar({300, 300});
    QWidget& window = *bar.window();
    Press(window, {60, 49});
    MoveMouse(window, {60, 56}, Qt::LeftButton);
    Release(window, {});
    EXPECT_EQ(window.geometry(), QRect(300, 300, 82, 78));
    EXPECT_EQ(bar.GetItem(3)->pos(), QPoint(2, 46));

    Press(window, {40, 1});
    MoveMouse(window, {40, -6}, Qt::LeftButton);
    Release(window, {});
    EXPECT_EQ(window.geometry(), QRect(300, 272, 58, 106));
    EXPECT_EQ(Shown(bar), "abcde");
}

TEST_F(ToolBarDrag, TheWindowShowsOnlyWithItsFormAndClosingHidesOrDocks)
{
    bar.FloatToolBar({300, 300});
    form.showMinimized();
    EXPECT_FALSE(bar.isVisible());
    form.showNormal();
    EXPECT_TRUE(bar.isVisible());

    const QSignalSpy closed(&bar, &TKitToolBar::OnClose);
    Press(bar, Middle(bar.GetCloseButtonRect()));
    Release(bar, {-50, -50});
    form.hide();
    form.show();
    EXPECT_FALSE(bar.window()->isVisible());
    bar.show();
    EXPECT_TRUE(bar.isVisible());

    bar.SetAutoDockOnClose(true);
    ClickAt(bar, Middle(bar.GetCloseButtonRect()));
    EXPECT_EQ(bar.geometry(), QRect(3, 1, 143, 28));
    EXPECT_EQ(closed.size(), 1);
    bar.FloatToolBar({300, 300});
    EXPECT_TRUE(bar.State() == tsFloating && bar.isVisible()) << "it floats again";
}

TEST_F(ToolBarDrag, ALockedToolBarThatFloatsIsDraggedHomeByItsCaption)
{
    bar.SetLocked(true);
    bar.FloatToolBar({300, 300});
    ASSERT_TRUE(bar.Locked());
    Press(bar, {5, 5});
    DragTo(300, 390);
    Drop();
    EXPECT_EQ(bar.DockPanel(), &form.Dock(daBottom));
    // Docked, the lock holds again.
    Press(bar, {3, 10});
    EXPECT_FALSE(bar.Mouse().IsDragging());
}

TEST_F(ToolBarDrag, OneThatNeverDockedFindsTheDocksOfTheFormItCameFrom)
{
    TKitToolBar& placed = form.AddBar("ab", &form);
    placed.show();
    placed.FloatToolBar({300, 300});
    Press(placed, {5, 5});
    DragTo(300, 390);
    Drop();
    EXPECT_EQ(placed.DockPanel(), &form.Dock(daBottom));
}

TEST(ToolBarDragEnd, AnythingMayDieInTheMiddleOfADrag)
{
    for (const int y : {10, 200}) {
        for (int victim = 0; victim < 3; ++victim) {
            auto form = std::make_unique<Form>();
            const QPointer bar(&form->AddBar("ab"));
            form->show();
            Press(*bar, {3, 10});
            MoveMouse(*form, {100, y}, Qt::LeftButton);
            delete std::array<QWidget*, 3>{bar, &form->Dock(), &form->Dock(daLeft)}[victim];
            MoveMouse(*form, {5, 200}, Qt::LeftButton);
            form.reset();
            RunDeferredDeletes();
            EXPECT_FALSE(bar || QWidget::mouseGrabber() || QApplication::overrideCursor());
        }
    }
}

} // namespace
} // namespace pelmora::test
