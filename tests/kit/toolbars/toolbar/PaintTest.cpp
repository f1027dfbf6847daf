#include "Form.h"
#include "kit/toolbars/stylers/Painting.h"
#include "kit/toolbars/toolbar/ToolBarMouse.h"

#include <QSignalSpy>

namespace pelmora::test {
namespace {

class ToolBarPaint : public testing::Test {
protected:
    ToolBarPaint()
    {
        styler.DockColor().SetColor(clGreen);
        styler.DockColor().SetColorTo(clNone);
        styler.Color().SetColor(clAqua);
        styler.Color().SetColorTo(clNone);
        styler.SetRightHandleColor(clPurple);
        styler.SetRightHandleColorTo(clNone);
        for (const TDockAlign side : {daTop, daLeft, daRight})
            form.Dock(side).SetToolBarStyler(&styler);
    }

    QImage Shot() { return Render(*bar.parentWidget()).copy(bar.geometry()); }
    TColor At(int x, int y) { return PixelAt(Shot(), x, y); }

    TCustomKitToolBarStyler styler;
    Form form;
    TKitToolBar& bar = form.AddBar("abcde");
};

TEST_F(ToolBarPaint, CornersShowTheDockUnlessTheyAreSquareOrBevelled)
{
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 27), QPoint(142, 1), QPoint(141, 27)})
        EXPECT_EQ(At(corner.x(), corner.y()), clGreen);
    EXPECT_EQ(At(1, 1), clAqua);
    EXPECT_EQ(At(141, 1), clPurple);
    styler.SetRoundedCorners(false);
    EXPECT_EQ(At(0, 0), clAqua);
    styler.SetBevelVisible(true);
    styler.SetBevelKind(2);
    EXPECT_EQ(At(50, 0), clWhite);
    EXPECT_EQ(At(50, 27), ColorToRGB(clBtnShadow));
    styler.SetBevelKind(1);
    EXPECT_EQ(At(50, 27), clWhite);

    styler.SetBevelVisible(false);
    bar.SetFullSize(true);
    EXPECT_EQ(At(300, 10), clGreen);
}

TEST_F(ToolBarPaint, EachGripLeavesItsOwnMarksOnEitherAxis)
{
    const struct {
        TDragGripStyle Style;
        QPoint Place;
        TColor Color;
    } marks[] = {{dsDots, {4, 21}, ColorToRGB(clBtnShadow)},
                 {dsDots, {6, 23}, clWhite},
                 {dsDots, {4, 25}, clAqua},
                 {dsSingleLine, {4, 12}, clWhite},
                 {dsSingleLine, {2, 12}, clAqua},
                 {dsDoubleLine, {2, 12}, clWhite},
                 {dsDoubleLine, {5, 12}, clWhite},
                 {dsFlatDots, {3, 7}, Rgb(165, 165, 165)},
                 {dsNone, {4, 5}, clAqua}};
    for (const TDockAlign side : {daTop, daLeft}) {
        bar.SetParent(&form.Dock(side));
        for (const auto& [style, place, color] : marks) {
            styler.SetDragGripStyle(style);
            const QPoint pixel = bar.Axis().Point(place.x(), place.y());
            EXPECT_EQ(At(pixel.x(), pixel.y()), color) << side << " " << style;
        }
    }
}

TEST_F(ToolBarPaint, TheHandleAnswersTheMouseAndShowsAChevronOnlyWhenSomethingIsHidden)
{
    EXPECT_EQ(At(134, 6), clPurple);
    EXPECT_EQ(At(135, 18), clBlack) << "the option arrow";
    bar.SetWidth(142);
    EXPECT_EQ(At(133, 6), clBlack);
    MoveMouse(bar, {135, 10});
    EXPECT_EQ(At(133, 0), styler.RightHandleColorHot());

    // Square corners: the face is framed, one pixel in at its end and bottom, under two slanted chevrons.
    bar.Mouse().Leave();
    styler.ButtonAppearance().SetBorderColor(clRed);
    styler.SetRoundedCorners(false);
    EXPECT_EQ(At(139, 10), clRed);
    EXPECT_EQ(At(140, 10), clPurple);
    EXPECT_EQ(At(135, 25), clRed);
    EXPECT_EQ(At(135, 26), clPurple);
    EXPECT_EQ(At(133, 4), clBlack);
}

TEST_F(ToolBarPaint, AVerticalCaptionAndItsUnderlineStayInTheStripAndRunEitherWay)
{
    styler.CaptionAppearance().SetCaptionColor(clBlack);
    bar.SetShowCaption(true);
    const auto lit = [this](const QString& caption) {
        bar.SetCaption(caption);
        const QImage shot = Shot();
        QList<QPoint> pixels;
        for (int y = 10; y < shot.height() - 14; ++y)
            for (int x = 0; x < 16; ++x)
                if (qRed(shot.pixel(x, y)) > 128)
                    pixels << QPoint(x, y);
        return pixels;
    };
    for (const TDockAlign side : {daLeft, daRight}) {
        bar.SetParent(&form.Dock(side));
        ASSERT_EQ(bar.size(), QSize(44, 143));
        const QList<QPoint> plain = lit(u"Main"_qs);
        ASSERT_FALSE(plain.isEmpty());
        EXPECT_EQ(plain.first().y() > 71, side == daLeft);
        EXPECT_GT(lit(u"&Main"_qs).size(), plain.size());
    }
}

TEST_F(ToolBarPaint, AFloatingToolBarShadesEachRowAndCrossesOutAFullSquare)
{
    styler.Color().SetColor(clBlack);
    styler.Color().SetColorTo(clWhite);
    styler.Color().SetDirection(gdVertical);
    bar.FloatToolBar({300, 300});
    bar.SetFloatingRows(2);
    const int row = bar.GetToolBarThickness();
    const int top = bar.GetContentRect().Top;
    ASSERT_EQ(bar.GetContentRect().Height(), 2 * row);
    // Each row is shaded as a gradient of its own height.
    QImage expected(1, row, QImage::Format_RGB32);
    TCanvas canvas(expected);
    DrawGradient(canvas, clBlack, clWhite, 64, {0, 0, 1, row}, false);
    const QImage shot = Shot();
    for (int y = 0; y < 2 * row; ++y)
        ASSERT_EQ(PixelAt(shot, 1, top + y), PixelAt(expected, 0, y % row)) << y;

    const TRect close = bar.GetCloseButtonRect();
    EXPECT_THAT((std::vector{At(close.Left + 4, close.Top + 4), At(close.Left + 11, close.Top + 4),
                             At(close.Left + 4, close.Top + 11), At(close.Left + 11, close.Top + 11),
                             At(close.Left + 3, close.Top + 11), At(close.Left + 12, close.Top + 11)}),
                testing::ElementsAre(clWhite, clWhite, clWhite, clWhite, clGray, clGray));
}

TEST_F(ToolBarPaint, TheCompactButtonFadesInAndOutAndThenRests)
{
    bar.SetShowCaption(true);
    bar.SetShowRightHandle(false);
    // The pointer rests only on what is on the screen.
    ShowActive(form);
    const QSignalSpy clicks(&bar, &TKitToolBar::OnOptionClick);
    const QPoint middle = Middle(bar.GetCompactButtonRect());
    const auto settled = [&] {
        EXPECT_TRUE(WaitFor([&] { return !bar.Mouse().CompactButton().IsFading(); }));
        return At(middle.x(), middle.y());
    };
    const TColor plain = settled();
    MoveMouse(bar, middle);
    EXPECT_NE(settled(), plain);
    ClickAt(bar, middle);
    MoveMouse(bar, {20, 5});
    EXPECT_EQ(settled(), plain);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toPoint(), QPoint(3 + 133 - 12, 1 + 44 + 1));
}

} // namespace
} // namespace pelmora::test
