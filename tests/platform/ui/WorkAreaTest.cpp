#include "platform/ui/WorkArea.h"

#include "support/ui/Ui.h"

#include <QScreen>
#include <QVBoxLayout>

namespace pelmora::test {
namespace {

TEST(WorkArea, AFrameMovesBackAndShrinksOnlyWhereItMust)
{
    // A work area of 640 x 450 beside a panel of 40 pixels on the left.
    const QRect work(40, 0, 640, 450);
    const std::pair<QRect, QRect> cases[] = {
        {{100, 50, 300, 200}, {100, 50, 300, 200}},
        // Stored at another scale: far to the right and low.
        {{560, 420, 600, 400}, {80, 50, 600, 400}},
        {{0, -30, 300, 200}, {40, 0, 300, 200}},
        {{200, 100, 900, 300}, {40, 100, 640, 300}},
        {{-500, -500, 2000, 2000}, {40, 0, 640, 450}},
    };
    for (const auto& [frame, fitted] : cases)
        EXPECT_EQ(FitIntoWorkArea(frame, work), fitted) << frame.x() << ", " << frame.y();
}

TEST(WorkArea, AWindowWhoseContentsAskForMoreThanTheScreenStillOpensOnIt)
{
    QWidget window;
    auto* contents = new QWidget;
    const QRect work = window.screen()->availableGeometry();
    contents->setMinimumSize(work.size() * 2);
    (new QVBoxLayout(&window))->addWidget(contents);
    window.move(work.center());
    TWorkAreaKeeper keeper;
    window.installEventFilter(&keeper);
    ShowActive(window);
    EXPECT_TRUE(work.contains(window.frameGeometry())) << window.frameGeometry().x() << " " << window.width();
    EXPECT_LT(window.width(), work.width());

    window.hide();
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    EXPECT_TRUE(window.isMaximized());
}

} // namespace
} // namespace pelmora::test
