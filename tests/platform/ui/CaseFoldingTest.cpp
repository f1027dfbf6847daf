#include "platform/system/CaseFolding.h"

#include <QString>
#include <gmock/gmock.h>

namespace pelmora::test {
namespace {

// Qt's own tables stand as the independent account of Unicode's folding.
TEST(CaseFolding, FoldsEveryCharacterAsQtDoes)
{
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        ASSERT_EQ(static_cast<unsigned>(FoldCase(code)), QChar::toCaseFolded(code))
            << std::hex << unsigned(code);
    }
}

TEST(CaseFolding, FoldsEachCharacterOfAText)
{
    std::string folded = "stale";
    FoldCase("ÅSTRÖM, Ǆ ΣΊΣΥΦΟΣ ЁЖ 𐐀 ẞ İ K-9", folded);
    EXPECT_EQ(folded, "åström, ǆ σίσυφοσ ёж 𐐨 ß İ k-9");
}

} // namespace
} // namespace pelmora::test
