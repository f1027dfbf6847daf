#include "platform/system/Files.h"

#include "platform/system/Exception.h"
#include "support/DiskFault.h"
#include "support/TempFolder.h"

#include "platform/system/FileDescriptor.h"

#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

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
    for (int step = 1; step <= kRename; ++step) {
        const DiskFault fault(step, 4);
        EXPECT_THROW(ReplaceFile(file, "a new text"), Exception) << step;
        EXPECT_EQ(ReadBytes(file), "old") << step;
        EXPECT_EQ(EntryCount(), 1) << step;
    }
    // The new file is in place: the error says so, and hands over the stamp of what was written.
    try {
        const DiskFault fault(kRename + 1, 4);
        ReplaceFile(file, "a new text");
        ADD_FAILURE() << "the folder's sync did not fail";
    } catch (const EUnconfirmedWrite& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("was written, but the disk did not confirm it. Input/output error"));
        EXPECT_EQ(error.Stamp, StampOf(file));
    }
    EXPECT_EQ(ReadBytes(file), "a new text");
    EXPECT_EQ(EntryCount(), 1);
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
    for (const fs::path& source : {folder / "none", folder.Path(), folder / "pipe", fs::path("/dev/zero")})
        EXPECT_THROW(ReadFile(source), Exception) << source;
}

TEST_F(Files, AWriteThatFallsShortSaysWhy)
{
    const struct rlimit unlimited = {RLIM_INFINITY, RLIM_INFINITY}, small = {4, RLIM_INFINITY};
    const auto previousAction = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string beyondTheLimit;
    try {
        ReplaceFile(file, "longer than the limit");
    } catch (const EWriteError& error) {
        beyondTheLimit = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousAction);
    EXPECT_THAT(beyondTheLimit, HasSubstr("File too large"));

    // A write that takes nothing leaves the error number as it was.
    errno = 0;
    const DiskFault noRoom(0, 0);
    EXPECT_THAT(
        [&] { ReplaceFile(file, "new"); },
        ThrowsMessage<EWriteError>(AllOf(HasSubstr("took none of the bytes"), Not(HasSubstr("Success")))));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, TheNextSaveRemovesTheTemporaryFilesThatKilledSavesLeft)
{
    const char* left[] = {".book.dat.12.tmp", ".book.dat.3456789012.tmp"};
    const char* others[] = {".book.dat.tmp",     ".book.dat..tmp",   ".book.dat.1x.tmp", ".book.dat.12.tmp~",
                            "book.dat.12.tmp",   ".book.da.12.tmp",  ".xbook.dat.1.tmp", ".book.dat.7.tmp.x",
                            ".other.dat.12.tmp", ".book.dat.99.TMP", ".book.dat.1.2.tmp"};
    for (const char* name : left)
        WriteBytes(folder / name, "killed");
    for (const char* name : others)
        WriteBytes(folder / name, "other");
    // A save that still runs holds its temporary file locked.
    WriteBytes(folder / ".book.dat.77.tmp", "running");
    const TFileDescriptor running(::open((folder / ".book.dat.77.tmp").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(running.Number(), LOCK_EX), 0);
    fs::create_symlink("elsewhere", folder / ".book.dat.5.tmp");

    ReplaceFile(file, "new");

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.insert(expected.end(), {"book.dat", ".book.dat.77.tmp", ".book.dat.5.tmp"});
    EXPECT_THAT(names, UnorderedElementsAreArray(expected));
    EXPECT_EQ(ReadBytes(file), "new");
}

TEST_F(Files, ANameThatEndsLikeATemporaryFileIsNoPartOfOne)
{
    const fs::path notes = folder / "notes.tmp";
    for (const char* name : {".notes.tmp", ".notes.tm", ".notes.tmp.tmp", ".notes.tmp.5.tmp"})
        WriteBytes(folder / name, "beside");
    ReplaceFile(notes, "new");
    EXPECT_EQ(ReadBytes(notes), "new");
    // Only the last is what a killed save of notes.tmp leaves.
    for (const char* name : {".notes.tmp", ".notes.tm", ".notes.tmp.tmp"})
        EXPECT_EQ(ReadBytes(folder / name), "beside") << name;
    EXPECT_FALSE(fs::exists(folder / ".notes.tmp.5.tmp"));
}

TEST_F(Files, TheCheckAndTheRenameAreOneStepUnderALockBesideTheFile)
{
    const fs::path lockFile = folder / ".book.dat.lock";
    // What a killed replace leaves holds nobody up.
    WriteBytes(lockFile, "");
    std::vector<TFileState> seen;
    const TReplaceCheck check = [&](const TFileState& found) {
        seen.push_back(found);
        // Any other replace of the file waits meanwhile.
        const TFileDescriptor other(::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC));
        EXPECT_TRUE(other && ::flock(other.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK);
        return seen.size() > 1;
    };
    const TFileState before = StateOf(file);
    EXPECT_EQ(before.File, fs::canonical(file));

    EXPECT_THAT([&] { ReplaceFile(file, "refused", check); },
                ThrowsMessage<EFileChanged>(HasSubstr("has been changed by another program")));
    EXPECT_EQ(ReadBytes(file), "old");
    const TFileStamp stamp = ReplaceFile(file, "accepted", check);
    EXPECT_EQ(ReadBytes(file), "accepted");
    EXPECT_EQ(StateOf(file), (TFileState{before.File, stamp}));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_TRUE(seen[0] == before && seen[1] == before);
    // Neither the temporary file nor the lock stays.
    EXPECT_EQ(EntryCount(), 1);

    // The check is told where the name leads now, and what is there.
    fs::remove(file);
    fs::create_symlink("other.dat", file);
    try {
        ReplaceFile(file, "new", [](const TFileState&) { return false; });
        ADD_FAILURE() << "the check was not asked";
    } catch (const EFileChanged& changed) {
        EXPECT_EQ(changed.Found, (TFileState{fs::canonical(folder.Path()) / "other.dat", std::nullopt}));
    }
    EXPECT_FALSE(fs::exists(folder / "other.dat"));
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
