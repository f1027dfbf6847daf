#include "platform/system/Text.h"

#include "platform/system/Exception.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Text, LeavesBytesAboveAsciiAlone)
{
    EXPECT_EQ(Trim("\0\t \xA0x y\xC4\r\n"sv), "\xA0x y\xC4");
    EXPECT_EQ(LowerCase("@AZ[\xC4"), "@az[\xC4");
    EXPECT_EQ(UpperCase("`az{\xE4"), "`AZ{\xE4");
    EXPECT_FALSE(SameText("\xC4", "\xE4"));
}

TEST(Text, FindsWithoutCase)
{
    EXPECT_EQ(FindText("aB", "aAAb"), 2u);
    EXPECT_EQ(FindText("abc", "xab"), std::string_view::npos);
    EXPECT_EQ(FindText("", "x"), std::string_view::npos);
    EXPECT_FALSE(StartsText("abc", "AB"));
}

TEST(Text, TakesOnlyWholeNumbers)
{
    EXPECT_EQ(StrToInt("  +12"), 12);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    for (const char* text : {"", "+", "+-1", "1x", "1 ", "1.0", "2147483648"})
        EXPECT_THROW(StrToInt(text), Exception) << text;

    EXPECT_EQ(TryStrToFloat(" -1.25 "), -1.25);
    for (const char* text : {"", "1,5", "nan", "inf", "1e999"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
}

TEST(Text, SplitsAtEveryKindOfLineEnd)
{
    EXPECT_THAT(SplitLines("a\r\nb\rc\n\rd"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_THAT(SplitLines(JoinLines({"a", ""})), ElementsAre("a", ""));
    EXPECT_THAT(SplitLines(""), ElementsAre());
}

TEST(Text, ReadsWhatIsNotUtf8AsWindows1252)
{
    EXPECT_EQ(ToUtf8("Zoë € 𝄞"), "Zoë € 𝄞");
    EXPECT_EQ(ToUtf8("Zo\xEB \x80\x9F"), "Zoë €Ÿ");
    for (const char* text : {"\x80", "\xC3", "\xC3x", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80",
                             "\xF4\x90\x80\x80", "more than eight ASCII\x80", "more than eight\xC3"})
        EXPECT_FALSE(IsValidUtf8(text)) << ToUtf8(text);
    EXPECT_TRUE(IsValidUtf8("more than eight ASCII, then ü, and more than eight again"));
}

TEST(Text, ReadsAPartAsItsWholeIsShown)
{
    const struct {
        const char* Part;
        const char* Whole;
        const char* Shown;
    } cases[] = {
        {"Jürgen", "Jürgen\r\nM\xFCller", "JÃ¼rgen"},
        {"M\xFCller", "Jürgen\r\nM\xFCller", "Müller"},
        {"Smith", "Smith\r\nM\xFCller", "Smith"},
        {"Jürgen", "Jürgen\r\nÅsa", "Jürgen"},
    };
    for (const auto& [part, whole, expected] : cases) {
        std::string shown = "<";
        AppendAsUtf8(shown, part, whole);
        EXPECT_EQ(shown, "<" + std::string(expected)) << whole;
    }

    std::string buffer;
    const std::string_view valid = "Åsa";
    EXPECT_EQ(ViewAsUtf8(valid, buffer).data(), valid.data());
    EXPECT_EQ(ViewAsUtf8("\xC5sa", buffer), "Åsa");
}

TEST(Text, TakesAndAddsCharactersOfEveryLength)
{
    std::string copy;
    for (std::string_view rest = "a\x7Fé€𝄞"; !rest.empty();)
        AppendUtf8(copy, TakeCharacter(rest));
    EXPECT_EQ(copy, "a\x7Fé€𝄞");
}

} // namespace
} // namespace pelmora
