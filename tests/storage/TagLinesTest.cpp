#include "storage/ConstantsZirozuzovez.h"
#include "storage/ZTStringUtil.h"
#include "storage/classZTPassword.h"
#include "storage/classZTStringUtil.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelmora::test {

TEST(TagLines, SplitIntoANormalTagAndAnUnchangedValue)
{
    std::string tag;
    std::string value;
    SplitTagLine("%N\xC4me %  Smith 5% ", tag, value);
    EXPECT_EQ(tag, "n\xC4me");
    EXPECT_EQ(value, "  Smith 5% ");

    EXPECT_EQ(ErrorOf([&] { SplitTagLine("name%x", tag, value); }), "First separator attribute % not found");
    EXPECT_EQ(tag, "n\xC4me");
    for (const char* line : {"%name", "%%x"}) {
        EXPECT_EQ(ErrorOf([&] { SplitTagLine(line, tag, value); }), "second separator attribute % not found");
        EXPECT_EQ(tag + value, "default");
    }
}

TEST(TagLines, FlagsAndNumbersAreLenientButStrToBoolIsNot)
{
    EXPECT_TRUE(TagBool("%visible% True "));
    EXPECT_FALSE(TagBool("%visible%yes"));
    EXPECT_EQ(TagInt("%n% -12 ", 1), -12);
    EXPECT_EQ(TagInt("%n%12x", 1), 1);
    EXPECT_TRUE(StrToBool(" TRUE "));
    EXPECT_EQ(ErrorOf([] { StrToBool(" Yes"); }), "Invalid Boolean string: yes");
}

TEST(TagLines, ALeadingTagWinsOverOneInTheValue)
{
    EXPECT_TRUE(LineHasTag(kTagName, "%caption%see %NAME%"));
    EXPECT_EQ(FindTag({kTagName, kTagCaption}, "%CAPTION%see %name%"), kTagCaption);
    EXPECT_EQ(FindTag({kTagName, kTagCaption}, "%value%see %name%"), "");
    EXPECT_EQ(FindTag({kTagName, kTagCaption}, "%other%%caption% %name%"), kTagName);
}

TEST(StringHelpers, PrefixesAndSubstrings)
{
    EXPECT_TRUE(StartsWithCI(" %Export File%", " %export file%x"));
    EXPECT_FALSE(StartsWithCI(" ", "x"));
    EXPECT_EQ(RemoveSubstring("%a%", "%A%1%a%2%a%"), "%A%12%a%");
}

TEST(StringHelpers, HexIsABitPatternOfUpToEightDigits)
{
    EXPECT_EQ(HexToInt("7fffFFFF"), 2147483647);
    EXPECT_EQ(HexToInt("FFFFFFFF"), -1);
    EXPECT_EQ(TZTStringUtil::HexToInt("  "), 0);
    EXPECT_EQ(ErrorOf([] { HexToInt("0x1F"); }), "Invalid Hex char: x");
    EXPECT_EQ(ErrorOf([] { HexToInt("000000001"); }), "Function HexToInt: string too long");
}

TEST(StringHelpers, NumbersTakeEitherDecimalSeparator)
{
    const std::pair<const char*, double> cases[] = {{"12.5", 12.5}, {" 12,5 ", 12.5}, {"-3.25", -3.25},
                                                    {"-0.5", -0.5}, {"-,5", -0.5},    {",5", 0.5},
                                                    {"7", 7},       {"abc", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TZTStringUtil::ParseFloat(text), number) << text;
    EXPECT_EQ(TZTStringUtil::FloatToStrSep(-1.25, ','), "-1,25");
    EXPECT_EQ(TZTStringUtil::IntToStr3(7) + TZTStringUtil::IntToStr3(1234), "0071234");
}

TEST(LockKey, ComesFromTheEnvironment)
{
    const auto keyFor = [](const std::optional<std::string>& setting) {
        const ScopedEnvironment variable("PELMORA_LOCK_KEY", setting);
        return LockKey();
    };
    EXPECT_EQ(keyFor(std::nullopt), 0x4E2B91D7);
    EXPECT_EQ(keyFor("fffffffe"), -2);
    for (const char* malformed : {"", "12 ", "xyz", "-1", "123456789"})
        EXPECT_THROW(keyFor(malformed), Exception) << malformed;
}

TEST(Password, HashesAsStoredBooksExpect)
{
    EXPECT_EQ(TZTPassword::HashPassword(""), 1);
    EXPECT_EQ(TZTPassword::HashPassword("\xFF\xFF\xFF"), 2147477529);
    TZTPassword password;
    password.SetPassword("  secret ");
    EXPECT_EQ(password.AsHex(), "54D9C583");

    const std::string longest(256, 'x');
    password.SetPassword(longest + "a");
    EXPECT_TRUE(password.Verify(longest + "b"));
}

TEST(Password, RefusesShortAndWrongPasswords)
{
    TZTPassword password;
    EXPECT_TRUE(password.CheckPassword("anything"));
    password.SetPassword("secret");
    EXPECT_EQ(ErrorOf([&] { password.SetPassword(" short "); }),
              "Error: Password has less than six positions");
    EXPECT_TRUE(password.CheckPassword(" secret"));
    EXPECT_EQ(ErrorOf([&] { password.RequirePassword("Secret"); }), "Error verifying password");
}

} // namespace pelmora::test
