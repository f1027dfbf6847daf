#include "kit/toolbars/layout/RowLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace pelmora::toolbars {
namespace {

/// Toolbars "a", "b"... of 60 to 100 pixels, each given by its start and length.
TRowLayout Row(int end, std::initializer_list<std::pair<int, int>> spans)
{
    TRowLayout row;
    row.Start = 1;
    row.End = end;
    for (const auto& [start, length] : spans)
        row.Spans.push_back({start, length, {60, 100}, false, static_cast<int>('a' + row.Spans.size())});
    return row;
}

std::string Text(const TRowLayout& row)
{
    std::string text;
    for (const TRowSpan& span : row.Spans)
        text += (text.empty() ? "" : " ") + std::string(1, static_cast<char>(span.Id)) +
                std::to_string(span.Start) + "+" + std::to_string(span.Length);
    return text;
}

TEST(RowLayout, AShorterRowSlidesThenShrinksFromTheEndAndALongerOneGivesTheRoomBack)
{
    TRowLayout row = Row(300, {{20, 100}, {150, 100}});
    const std::pair<int, const char*> steps[] = {{300, "a20+100 b150+100"}, {240, "a20+100 b138+100"},
                                                 {207, "a3+100 b105+100"},  {206, "a3+100 b105+99"},
                                                 {150, "a3+83 b88+60"},     {100, "a3+60 b65+60"},
                                                 {177, "a3+70 b75+100"},    {300, "a3+100 b105+100"}};
    for (const auto& [end, expected] : steps) {
        row.End = end;
        row.ArrangeRow();
        EXPECT_EQ(Text(row), expected) << end;
    }
}

TEST(RowLayout, AFullSizeToolBarFillsItsRowAndOneWithoutAMaximumNeverGrows)
{
    TRowLayout row = Row(300, {{50, 70}});
    row.Spans[0].Limits.Max = 0;
    row.ArrangeRow();
    EXPECT_EQ(Text(row), "a50+70");
    row.Spans[0].FullSize = true;
    row.ArrangeRow();
    EXPECT_EQ(Text(row), "a3+295");
}

TEST(RowLayout, AMovedToolBarPushesTradesLengthOrSwaps)
{
    const struct {
        TRowLayout Before;
        int Index, Start, Length;
        const char* After;
    } cases[] = {
        {Row(300, {{20, 100}}), 0, -50, 100, "a3+100"},
        {Row(300, {{20, 100}, {150, 100}}), 1, 110, 100, "a8+100 b110+100"},
        {Row(300, {{20, 100}, {150, 100}}), 0, 500, 100, "a96+100 b198+100"},
        {Row(300, {{3, 100}, {105, 100}}), 1, 9, 100, "a3+100 b105+100"},
        {Row(300, {{3, 100}, {105, 100}}), 1, 8, 100, "b3+100 a105+100"},
        {Row(177, {{3, 100}, {105, 70}}), 1, 85, 70, "a3+80 b85+90"},
        {Row(177, {{3, 70}, {75, 100}}), 1, 95, 100, "a3+90 b95+80"},
        {Row(200, {{23, 60}, {90, 100}}), 0, 23, 100, "a3+93 b98+100"},
        {Row(300, {{20, 100}, {150, 100}}), 0, 20, 10, "a20+60 b150+100"},
    };
    for (auto [row, index, start, length, after] : cases) {
        row.MoveInRow(index, start, length);
        EXPECT_EQ(Text(row), after);
    }
}

TEST(RowLayout, ADragAcrossTheDockSnapsSplitsOrJoins)
{
    using enum TRowChange::TKind;
    std::vector<TRowBand> rows = {{1, 30, 1}, {30, 59, 2}, {59, 88, 1}};
    const std::pair<int, TRowChange> cases[] = {{0, {}},
                                                {23, {rcJoin, 0}},
                                                {24, {}},
                                                {25, {rcNewRow, 1}},
                                                {27, {rcNewRow, 1}},
                                                {28, {}},
                                                {32, {}},
                                                {33, {rcNewRow, 2}},
                                                {35, {rcNewRow, 2}},
                                                {36, {rcJoin, 2}},
                                                {88, {}}};
    for (const auto& [position, change] : cases)
        EXPECT_EQ(ChooseRow(rows, 1, position), change) << position;
    EXPECT_EQ(ChooseRow(rows, 0, 5), TRowChange{}) << "alone in its row";

    rows[0].Accepts = rows[2].Accepts = false;
    EXPECT_EQ(ChooseRow(rows, 1, 10), (TRowChange{rcNewRow, 0}));
    EXPECT_EQ(ChooseRow(rows, 1, 40), (TRowChange{rcNewRow, 3}));
}

} // namespace
} // namespace pelmora::toolbars
