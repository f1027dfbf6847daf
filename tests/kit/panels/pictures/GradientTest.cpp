#include "kit/panels/pictures/Gradient.h"

#include "kit/panels/Samples.h"

namespace pelmora::panels {
namespace {

using namespace test;

TEST(Gradient, FillsItsRectangleAndNoMoreForAnyNumberOfSteps)
{
    const TRect rect{2, 3, 12, 8};
    for (const int steps : {0, 1, 3, 64}) {
        for (const bool horizontal : {false, true}) {
            QImage image = SolidImage({16, 12}, clLime);
            TCanvas canvas(image);
            DrawGradient(canvas, clRed, clBlue, steps, rect, horizontal);
            EXPECT_EQ(BoundsOf(image, [](TColor pixel) { return pixel != clLime; }), rect) << steps;
            EXPECT_TRUE(BoundsOf(image.copy(rect.ToQRect()), clLime).IsEmpty()) << steps;
            EXPECT_EQ(BoundsOf(image, clRed) == rect, steps <= 1) << steps;
        }
    }
}

TEST(Gradient, AMirrorRunsOverEachHalfAndNeedsAStartColour)
{
    QImage image = SolidImage({256, 1}, clLime);
    TCanvas canvas(image);
    DrawMirrorGradient(canvas, {0, 0, 256, 1}, clNone, clRed, clRed, clRed, true);
    EXPECT_EQ(BoundsOf(image, clLime), (TRect{0, 0, 256, 1}));

    DrawMirrorGradient(canvas, {0, 0, 256, 1}, clBlack, clMaroon, clNavy, clBlack, true);
    EXPECT_EQ(PixelAt(image, 127, 0), Rgb(127, 0, 0));
    EXPECT_EQ(PixelAt(image, 128, 0), clNavy);
    EXPECT_EQ(PixelAt(image, 255, 0), Rgb(0, 0, 1));
}

} // namespace
} // namespace pelmora::panels
