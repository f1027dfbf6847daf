#include "platform/system/Files.h"

#include "platform/system/Exception.h"
#include "support/DiskFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using namespace test;

class Files : public testing::Test {
protected:
    Files() { WriteBytes(file, "old"); }
    auto EntryCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

    TempFolder folder;
    fs::path file = folder / "book.dat";
};

TEST_F(Files, EveryFailedStepIsReportedAndLeavesAWholeFile)
{
    // Three writes, the file's sync and the rename; then the folder's sync.
    constexpr int kRename = 5;
    for (int step = 1; step <= kRename + 1; ++step) {
        const DiskFault fault(step, 4);
        EXPECT_THROW(ReplaceFile(file, "a new text"), Exception) << step;
        EXPECT_EQ(ReadBytes(file), step <= kRename ? "old" : "a new text") << step;
        EXPECT_EQ(EntryCount(), 1) << step;
    }
    const DiskFault fault(kRename + 2, 4);
    ReplaceFile(file, "the latest");
    EXPECT_FALSE(fault.Struck());
    EXPECT_EQ(ReadFile(file), "the latest");
}

TEST_F(Files, ReplacingFollowsLinksAndKeepsTheMode)
{
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink("book.dat", folder / "link");
    fs::create_symlink("missing.dat", folder / "dangling");

    ReplaceFile(folder / "link", "new");
    ReplaceFile(folder / "dangling", "");

    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(ReadFile(folder / "missing.dat"), "");
    EXPECT_TRUE(SameFile(folder / "link", file));
    EXPECT_FALSE(SameFile(folder / "dangling", file));
    EXPECT_TRUE(SameFile(folder / "./none", folder / "none"));
}

TEST_F(Files, RefusesWhatCannotBeReplacedOrRead)
{
    fs::permissions(file, fs::perms(0444));
    fs::create_symlink("loop", folder / "loop");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    for (const fs::path& target :
         {file, folder / "loop", folder / "pipe", folder / "no/folder", folder.Path(), fs::path()})
        EXPECT_THROW(ReplaceFile(target, "new"), Exception) << target;
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(EntryCount(), 3);
    EXPECT_THROW(ReadFile(folder / "none"), Exception);
    EXPECT_THROW(ReadFile(folder.Path()), Exception);
}

TEST(Paths, SplitAtTheLastSlashAndTheLastDotBehindIt)
{
    const struct {
        const char *path, *folder, *name, *changed;
    } cases[] = {{"/a/b.c.d", "/a", "b.c.d", "/a/b.c.x"},
                 {"/a.b/c", "/a.b", "c", "/a.b/c.x"},
                 {"/a", "/", "a", "/a.x"},
                 {"a.b", "", "a.b", "a.x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileDir(c.path), c.folder);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ChangeFileExt(c.path, ".x"), c.changed);
    }
}

TEST(Paths, TheProgramFolderCanBeMovedAndRestored)
{
    {
        const TempProgramFolder folder;
        EXPECT_EQ(ProgramFolder(), folder.Path().string() + "/");
    }
    EXPECT_TRUE(FileExists(ProgramFolder() + "platform_system_tests"));
}

} // namespace
} // namespace pelmora
