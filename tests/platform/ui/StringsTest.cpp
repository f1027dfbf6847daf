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

} // namespace
} // namespace pelmora
