#include "storage/ClassZTTextFile.h"
#include "storage/archive/compress.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace pelmora::test {

using testing::ElementsAre;
using testing::HasSubstr;

class TextFile : public testing::Test {
protected:
    void Write(std::initializer_list<const char*> lines)
    {
        file.Rewrite(path);
        for (const char* line : lines)
            file.WriteLine(line);
        file.Close();
    }

    std::vector<std::string> Read()
    {
        std::vector<std::string> lines;
        for (file.Reset(path); !file.Eof();)
            lines.emplace_back(file.ReadLine());
        return lines;
    }

    TempFolder folder;
    std::filesystem::path path = folder / "text";
    TZTTextFile file;
};

TEST_F(TextFile, WritesCrLfAndReadsAnyLineEnd)
{
    Write({"a", "b"});
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\n");

    WriteBytes(path, "a\rb\n\r\nc");
    EXPECT_THAT(Read(), ElementsAre("a", "b", "", "c"));
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.TextLength(), 11u);
    EXPECT_FALSE(file.Compressed || file.IsCompressed());
    file.Close();
    EXPECT_EQ(ReadBytes(path), "a\rb\n\r\nc");
}

TEST_F(TextFile, AnAbandonedWriteLeavesTheOldFile)
{
    Write({"old"});
    {
        TZTTextFile dropped;
        dropped.Rewrite(path);
        dropped.WriteLine("half");
    }
    file.Rewrite(path);
    file.WriteLine("half");
    EXPECT_THAT(Read(), ElementsAre("old"));
}

TEST_F(TextFile, ALockedTextOpensOnlyWithItsKey)
{
    WriteBytes(path, "A plain text that the archive replaces.");
    file.Compressed = true;
    Write({"a", "b"});

    file = {};
    EXPECT_THAT(Read(), ElementsAre("a", "b"));
    EXPECT_EQ(file.Key, 1);
    EXPECT_TRUE(file.Compressed && file.IsCompressed() && !file.NoLoad);

    file.Key = 77;
    EXPECT_THAT(Read(), ElementsAre());
    EXPECT_TRUE(file.Compressed && file.NoLoad);

    Write({});
    EXPECT_THAT(Read(), ElementsAre());
    EXPECT_TRUE(file.Compressed && !file.NoLoad);
}

TEST_F(TextFile, AnArchiveWithoutTheTextIsAnError)
{
    TArchive().AddStreamMember(path, "text", amStored, "other");
    EXPECT_THAT(ErrorOf([&] { Read(); }), HasSubstr("File is damaged"));
    EXPECT_FALSE(file.IsCompressed());
}

} // namespace pelmora::test
