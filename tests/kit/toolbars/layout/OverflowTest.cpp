#include "kit/toolbars/layout/Overflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pelmora::toolbars {
namespace {

/// A letter is a button of 24 pixels, "|" a separator of 10, "_" an invisible button.
struct Bar : TOverflow {
    explicit Bar(std::string text) : Text(std::move(text))
    {
        for (const char c : Text) {
            Priority.push_back(static_cast<int>(Items.size()));
            Items.push_back({c == '|' ? 10 : 24, c == '|', c != '_'});
        }
    }

    std::string ShownIn(int room)
    {
        Reflow(room);
        std::string shown;
        for (int i = 0; i < std::ssize(Text); ++i)
            if (Items[i].Visible && std::ranges::count(Hidden, i) == 0)
                shown += Text[i];
        return shown;
    }

    std::string Text;
};

TEST(Overflow, ControlsGoFromTheEndAndComeBackWithTheirSeparators)
{
    Bar bar("ab|cd");
    const std::pair<int, const char*> steps[] = {{106, "ab|cd"}, {105, "ab|c"}, {81, "ab"},    {47, "a"},
                                                 {23, ""},       {23, ""},      {24, "a"},     {81, "ab"},
                                                 {82, "ab|c"},   {105, "ab|c"}, {106, "ab|cd"}};
    for (const auto& [room, shown] : steps)
        EXPECT_EQ(bar.ShownIn(room), shown) << room;
}

TEST(Overflow, APromotedControlComesBackWithItsSeparatorAndGoesLast)
{
    Bar bar("ab|cd");
    ASSERT_EQ(bar.ShownIn(60), "ab");
    bar.Promote(4);
    EXPECT_EQ(bar.ShownIn(60), "a|d");
    EXPECT_EQ(bar.ShownIn(30), "d");
    EXPECT_EQ(bar.ShownIn(30), "d");
}

TEST(Overflow, AnInvisibleControlFreesNoRoom)
{
    EXPECT_EQ(Bar("ab_").ShownIn(47), "a");
}

TEST(Overflow, EverythingComesBackWhateverTheOrderOfHiding)
{
    std::vector<int> priority = Bar("a|b|cd").Priority;
    do {
        for (const int narrowest : {0, 30, 60, 90}) {
            Bar bar("a|b|cd");
            bar.Priority = priority;
            bar.Reflow(narrowest);
            ASSERT_EQ(bar.ShownIn(116), "a|b|cd") << narrowest << testing::PrintToString(priority);
        }
    } while (std::ranges::next_permutation(priority).found);
}

} // namespace
} // namespace pelmora::toolbars
