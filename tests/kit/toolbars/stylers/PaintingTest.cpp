#include "kit/toolbars/stylers/Painting.h"
#include "kit/toolbars/stylers/DbgList.h"
#include "support/ui/Ui.h"

namespace pelmora::toolbars {
namespace {

class ToolBarPainting : public testing::Test {
protected:
    static QImage Blank()
    {
        QImage blank(40, 40, QImage::Format_RGB32);
        blank.fill(Qt::yellow);
        return blank;
    }

    TColor At(int x, int y) const { return test::PixelAt(image, x, y); }

    QImage image = Blank();
    TCanvas canvas{image};
};

TEST_F(ToolBarPainting, AGradientStopsOneStepShort)
{
    DrawGradient(canvas, clBlack, clWhite, 16, {0, 0, 32, 4}, true);
    for (const auto& [x, level] : {std::pair{0, 0}, {2, 16}, {16, 128}, {31, 239}})
        EXPECT_EQ(At(x, 3), Rgb(level, level, level)) << x;
    EXPECT_EQ(At(32, 3), clYellow);

    DrawGradient(canvas, clRed, clWhite, 0, {0, 10, 4, 20}, false);
    EXPECT_EQ(At(3, 19), clRed);
    EXPECT_EQ(At(3, 20), clYellow);
}

TEST_F(ToolBarPainting, ARaisedBarIsLightAtTheTopAndLeft)
{
    const TColor shadow = ColorToRGB(clBtnShadow);
    DrawRaisedBar(canvas, {5, 20}, {5, 2}, true, true);
    EXPECT_THAT((std::vector{At(4, 19), At(5, 2), At(6, 2), At(5, 20), At(5, 10), At(4, 20)}),
                testing::ElementsAre(clWhite, clWhite, shadow, shadow, clYellow, clYellow));
    DrawRaisedBar(canvas, {10, 30}, {20, 30}, false, false);
    EXPECT_THAT((std::vector{At(9, 31), At(20, 29), At(21, 29), At(11, 31), At(10, 31)}),
                testing::ElementsAre(shadow, shadow, clWhite, clWhite, clYellow));
}

TEST_F(ToolBarPainting, DownwardTextUnderlinesOnlyItsHotKey)
{
    const auto underlined = [&](const QString& text) {
        canvas.FillRect({0, 0, 40, 40}, clYellow);
        DrawVerticalHotkeyText(canvas, text, {30, 2});
        return At(31 - canvas.TextHeight(), 2 + canvas.TextWidth(u"A"_qs)) == clBlack;
    };
    EXPECT_TRUE(underlined(u"A&B"_qs));
    EXPECT_FALSE(underlined(u"&AB"_qs));
    EXPECT_FALSE(underlined(u"A&&B"_qs));
}

TEST_F(ToolBarPainting, AVistaBoxKeepsToItsRectangle)
{
    DrawVistaGradient(canvas, {2, 2, 30, 13}, {clRed, clRed, clBlue, clBlue, clNone});
    EXPECT_THAT((std::vector{At(10, 2), At(10, 7), At(10, 8), At(10, 12), At(10, 13)}),
                testing::ElementsAre(clRed, clRed, clBlue, clBlue, clYellow));

    DrawVistaShape(canvas, {10, 20, 36, 36},
                   {.Colors = {clRed, clRed, clBlue, clBlue, clLime}, .Focus = true});
    EXPECT_THAT((std::vector{At(10, 20), At(35, 35), At(34, 28), At(36, 28)}),
                testing::ElementsAre(clLime, clLime, TColor(0xE4AD89), clYellow));
}

TEST(DbgList, ChecksTheIndex)
{
    const TDbgList<int> list{7};
    EXPECT_EQ(list.GetItems(0), 7);
    EXPECT_THROW(list.GetItems(1), Exception);
    EXPECT_THROW(list.GetItems(-1), Exception);
}

} // namespace
} // namespace pelmora::toolbars
