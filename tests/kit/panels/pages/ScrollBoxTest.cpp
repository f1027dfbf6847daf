#include "kit/panels/pages/KitScrollBox.h"

#include "kit/panels/pages/KitProgress.h"
#include "platform/ui/Application.h"
#include "support/ui/Ui.h"

#include <QLineEdit>
#include <QScrollBar>

namespace pelmora::pages {
namespace {

using namespace test;

class ScrollBox : public testing::Test {
protected:
    ScrollBox()
    {
        window.setPalette(QPalette(Qt::green, Qt::green));
        window.resize(220, 120);
        box.SetBounds(10, 10, 200, 100);
        ShowActive(window);
    }

    QLineEdit* AddEdit(int top)
    {
        auto* edit = new QLineEdit(box.Content());
        edit->setGeometry(20, top, 100, 20);
        edit->show();
        ProcessMessages();
        return edit;
    }

    QWidget window;
    TKitScrollBox box{&window};
};

TEST_F(ScrollBox, ShowsItsParentThroughWithinAFlatBorder)
{
    box.SetBorderColor(clRed);
    EXPECT_EQ(PixelAt(Render(window), 10, 50), clRed);
    EXPECT_EQ(PixelAt(Render(window), 11, 50), clLime);
    box.SetBorderStyle(bsNone);
    EXPECT_EQ(PixelAt(Render(window), 10, 50), clLime);
}

TEST_F(ScrollBox, BarsFollowTheChildrenWhichCanFitThemselvesToTheRoomLeft)
{
    QLineEdit* fitted = AddEdit(0);
    QObject::connect(&box, &TControl::OnResize, fitted, [&] { fitted->resize(box.ClientWidth() - 20, 20); });
    box.SetWidth(180);
    const QLineEdit* far = AddEdit(300);
    EXPECT_TRUE(box.VertScrollBar()->isVisible());
    EXPECT_FALSE(box.HorzScrollBar()->isVisible());
    EXPECT_EQ(fitted->width(), 178 - box.VertScrollBar()->width() - 20);

    box.VertScrollBar()->setValue(100);
    delete far;
    ProcessMessages();
    EXPECT_FALSE(box.VertScrollBar()->isVisible());
    EXPECT_EQ(fitted->mapTo(&box, QPoint()), QPoint(21, 1));
    EXPECT_EQ(fitted->width(), 158);
}

TEST_F(ScrollBox, ScrollsWithTheWheelAndToTheFocus)
{
    AddEdit(0)->setFocus();
    QLineEdit* far = AddEdit(300);
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.VertScrollBar()->value(), 60);
    far->setFocus();
    EXPECT_EQ(far->mapTo(&box, QPoint()).y(), 79);
}

TEST(Progress, PaintsBarAndBackgroundInItsColours)
{
    TKitProgress progress;
    progress.resize(200, 20);
    progress.setValue(50);
    progress.SetBarColor(clRed);
    progress.SetBkColor(clYellow);
    const QImage image = Render(progress);
    EXPECT_EQ(image.pixelColor(50, 10).hue(), 0);
    EXPECT_EQ(PixelAt(image, 150, 10), clYellow);
}

} // namespace
} // namespace pelmora::pages
