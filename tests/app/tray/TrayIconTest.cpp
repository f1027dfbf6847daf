#include "app/tray/TrayIcon.h"

#include "app/tray/ZTTaskbarIcon.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QSignalSpy>

namespace pelmora {
namespace {

using namespace test;
using enum TTrayIcon::TTrayVisibility;
using testing::ElementsAre;

QImage Square(Qt::GlobalColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class TrayIcon : public testing::Test {
protected:
    TrayIcon()
    {
        QApplication::setWindowIcon(QPixmap::fromImage(Square(Qt::green)));
        ShowActive(form);
        tray.SetActive(true);
    }

    QColor ShownColor() const { return desktop.icon().pixmap(16).toImage().pixelColor(8, 8); }
    bool InTaskbar() const { return form.isVisible() && !form.isMinimized() && TaskbarButtonVisible(form); }

    QWidget form;
    TTrayIcon tray{&form};
    QSystemTrayIcon& desktop = *tray.findChild<QSystemTrayIcon*>();
};

TEST_F(TrayIcon, ReportsClicksAndLeavesTheWindowAloneByDefault)
{
    QSignalSpy up(&tray, &TTrayIcon::OnMouseUp);
    TPopupMenu popup;
    TPopupMenu dropDown;
    dropDown.Items().Add(u"Item"_qs);
    tray.SetPopupMenu(&popup);
    tray.SetDropDownMenu(&dropDown);
    tray.SetHint(u"Short|Long"_qs);

    desktop.activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(dropDown.isVisible());
    desktop.activated(QSystemTrayIcon::Trigger);

    EXPECT_TRUE(dropDown.isVisible());
    ASSERT_EQ(up.size(), 2);
    EXPECT_EQ(up[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(up[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(desktop.contextMenu(), &popup);
    EXPECT_EQ(desktop.toolTip(), u"Short"_qs);
    EXPECT_EQ(ShownColor(), Qt::green);
    EXPECT_TRUE(InTaskbar());
}

TEST_F(TrayIcon, ClicksSendTheWindowAwayAndBringItBack)
{
    tray.SetVisibility(tvVisibleTaskBar | tvMinimizeClick | tvRestoreDbClick);
    for (const bool snap : {false, true}) {
        tray.SetSnap(snap);
        desktop.activated(QSystemTrayIcon::Trigger);
        desktop.activated(QSystemTrayIcon::Trigger);
        EXPECT_FALSE(TaskbarButtonVisible(form));
        EXPECT_EQ(form.isHidden(), snap);
        EXPECT_EQ(form.isMinimized(), !snap);
        desktop.activated(QSystemTrayIcon::DoubleClick);
        EXPECT_TRUE(InTaskbar());
    }
}

TEST_F(TrayIcon, MinimizingLeavesTheTaskbarOnlyWhileTheIconShows)
{
    tray.SetVisibility(tray.Visibility() | tvRestoreClick);
    form.showMinimized();
    EXPECT_FALSE(TaskbarButtonVisible(form));
    desktop.activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(InTaskbar());

    tray.SetActive(false);
    form.showMinimized();
    EXPECT_TRUE(TaskbarButtonVisible(form));
}

TEST_F(TrayIcon, ADoubleClickRunsTheDefaultItemUnlessItIsHandled)
{
    TPopupMenu popup;
    popup.Items().Add(u"Other"_qs);
    TMenuItem& item = popup.Items().Add(u"Default"_qs);
    item.Default = true;
    tray.SetPopupMenu(&popup);
    QSignalSpy clicks(&item, &QAction::triggered);

    desktop.activated(QSystemTrayIcon::DoubleClick);
    QObject::connect(&tray, &TTrayIcon::OnDblClick, [] {});
    desktop.activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(TrayIcon, TheAnimationCyclesThroughTheIcons)
{
    TImageList icons;
    icons.Add(Square(Qt::red));
    icons.Add(Square(Qt::blue));
    tray.SetIcons(&icons);
    tray.SetIconIndex(2);
    EXPECT_EQ(tray.IconIndex(), -1);

    std::vector<QColor> shown;
    QObject::connect(&tray, &TTrayIcon::OnAnimate, [&] {
        shown.push_back(ShownColor());
        tray.SetAnimated(shown.size() < 3);
    });
    tray.SetDelay(1);
    tray.SetAnimated(true);
    ASSERT_TRUE(WaitFor([&] { return !tray.Animated(); }));
    EXPECT_THAT(shown, ElementsAre(Qt::red, Qt::blue, Qt::red));
}

TEST_F(TrayIcon, ABalloonEndsByItsTimeOrByAClick)
{
    ASSERT_TRUE(IsShell5OrLater());
    QSignalSpy hidden(&tray, &TTrayIcon::OnBalloonHide);
    QSignalSpy clicked(&tray, &TTrayIcon::OnBalloonClick);
    tray.ShowBalloonHint(u"Title"_qs, u"Text"_qs, 1, btWarning);
    ASSERT_TRUE(WaitFor([&] { return hidden.size() == 1; }));
    tray.ShowBalloonHint(u"Title"_qs, u"Text"_qs, 60000, btNone);
    desktop.messageClicked();
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(hidden.size(), 2);
}

} // namespace
} // namespace pelmora
