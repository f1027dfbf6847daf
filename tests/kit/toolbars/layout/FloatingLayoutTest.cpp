#include "kit/toolbars/layout/FloatingLayout.h"

#include <gtest/gtest.h>

namespace pelmora::toolbars {
namespace {

TEST(FloatingLayout, ControlsWrapIntoTheRowsAskedFor)
{
    const std::vector<int> five(5, 24);
    EXPECT_EQ(MaxWrappedRows({}), 1);
    EXPECT_EQ(MaxWrappedRows(five), 3);
    EXPECT_EQ(FitIntoRows(five, 1), (TWrappedSize{130, 1}));
    EXPECT_EQ(FitIntoRows(five, 2), (TWrappedSize{76, 2}));
    EXPECT_EQ(FitIntoRows(five, 3), (TWrappedSize{52, 3}));
    EXPECT_EQ(FitIntoRows({24, 145, 24}, 2), (TWrappedSize{173, 2}));
}

TEST(FloatingLayout, AnEdgeStepsAfterSixPixelsThenAfterThreeAndUndoesAtTheFormerSize)
{
    const auto height = [](int rows) { return std::optional(16 + 28 * rows); };
    TEdgeResize bottom(false, 2);
    EXPECT_EQ(bottom.Step(1, 55, 50, height), 1);
    EXPECT_EQ(bottom.Step(1, 56, 50, height), 2);
    EXPECT_EQ(bottom.Step(2, 80, 78, height), 2);
    EXPECT_EQ(bottom.Step(2, 81, 78, height), 3);
    EXPECT_EQ(bottom.Step(3, 79, 106, height), 3);
    EXPECT_EQ(bottom.Step(3, 78, 106, height), 2);

    const auto width = [](int rows) { return std::optional(rows == 1 ? 130 : 76); };
    TEdgeResize right(true, 2);
    EXPECT_EQ(right.Step(1, 124, 130, width), 2);
    EXPECT_EQ(right.Step(2, 133, 82, width), 2);
    EXPECT_EQ(right.Step(2, 134, 82, width), 1);
}

} // namespace
} // namespace pelmora::toolbars
