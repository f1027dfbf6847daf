#include "platform/ui/Strings.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

TEST(Strings, LongTextsKeepTheirStartAndEndAndWholeCharacters)
{
    const QString book = u"\U0001F4D6"_qs;
    const struct {
        QString Text;
        qsizetype Longest;
        QString Elided;
    } cases[] = {
        {u"abcdef"_qs, 6, u"abcdef"_qs},
        {u"abcdefg"_qs, 6, u"abc…fg"_qs},
        {u"ab"_qs + book + u"cdefgh"_qs, 6, u"ab…gh"_qs},
        {u"abcdefg"_qs + book, 6, u"abc…"_qs + book},
        {u"abcdefg"_qs + book + u"h"_qs, 7, u"abc…"_qs + book + u"h"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElideMiddle(c.Text, c.Longest), c.Elided) << c.Text.toStdString();
        EXPECT_LE(ElideMiddle(c.Text, c.Longest).size(), c.Longest);
    }
}

TEST(Strings, BookTextsShowShortAndDecodedAsStored)
{
    const std::string huge = "\xC3\xA9" + std::string(20'000'000, 'c') + "\xF0\x9F\x93\x96";
    const struct {
        std::string Bytes;
        qsizetype Longest;
        QString Start;
        QString End;
    } cases[] = {
        {"Pals", kLongestCaption, u"Pals"_qs, u"Pals"_qs},
        {"Caf\xE9", kLongestCaption, u"Caf\u00E9"_qs, u"Caf\u00E9"_qs},
        {huge, kLongestCaption, u"\u00E9ccc"_qs, u"ccc\U0001F4D6"_qs},
        {huge, kLongestWindowTitle, u"\u00E9ccc"_qs, u"ccc\U0001F4D6"_qs},
        {"Caf\xE9" + std::string(2'000, 'x'), kLongestCaption, u"Caf\u00E9x"_qs, u"xxx"_qs},
    };
    for (const auto& c : cases) {
        const QString shown = ToShownText(c.Bytes, c.Longest);
        EXPECT_LE(shown.size(), c.Longest);
        EXPECT_TRUE(shown.startsWith(c.Start) && shown.endsWith(c.End)) << shown.first(10).toStdString();
        EXPECT_EQ(shown.contains(QChar(0x2026)), shown.size() < ToQString(c.Bytes).size());
    }
}

TEST(Strings, AMessageShowsFewShortLines)
{
    const QString longLine(3'000'000, u'w');
    const QString manyLines = QStringList(100'000, u"line"_qs).join(u'\n');
    EXPECT_EQ(ShownMessage(u"Delete category Pals?\n\nNo undo."_qs), u"Delete category Pals?\n\nNo undo."_qs);

    const QStringList cut = ShownMessage(u"Data:\n"_qs + longLine + u"\nend"_qs).split(u'\n');
    ASSERT_EQ(cut.size(), 3);
    EXPECT_LE(cut[1].size(), kLongestCaption);
    EXPECT_EQ(cut[2], u"end"_qs);

    const QStringList first = ShownMessage(manyLines).split(u'\n');
    EXPECT_EQ(first.size(), kLongestMessage + 1);
    EXPECT_EQ(first.back(), QString(QChar(0x2026)));
}

} // namespace
} // namespace pelmora
