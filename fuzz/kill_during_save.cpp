// Saves a large book again and again in a child process and kills the child with SIGKILL at a random moment
// of each save. After every kill the file must hold exactly the old book or the new one, and nothing else.
//
// kill_during_save [ROUNDS [ITEMS [SEED]]]: 200 rounds of 20,000 items by default. Rounds take turns at
// SaveAs and Save, each plain and locked with a password. It prints one line per round and a summary, and
// exits with 1 when any round finds a third state or a stray file. Each save removes the temporary files that
// killed saves left, so the temporary files are counted after every kill and after one clean save at the end,
// which must leave none. A kill while the save holds its lock leaves the lock file, which the next save
// removes too.
#include "BookMaker.h"

#include "platform/system/Files.h"
#include "storage/ClassZTTextFile.h"
#include "storage/archive/ArchiveFormat.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace pelmora;
using namespace pelmora::fuzz;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

enum class Way { SaveAsPlain, SavePlain, SaveAsLocked, SaveLocked };
constexpr const char* kWayNames[] = {"SaveAs plain", "Save plain", "SaveAs locked", "Save locked"};

bool Locked(Way way)
{
    return way == Way::SaveAsLocked || way == Way::SaveLocked;
}

void MakeBook(TZirozuzOvez& book, int items, int version, bool locked)
{
    FillBook(book, items, version);
    if (locked)
        book.Password.SetPassword("secret " + std::to_string(version));
}

std::string BookText(TZirozuzOvez& book)
{
    TZTTextFile file;
    book.SaveBook(file);
    return std::string(file.Lines());
}

void SaveThe(TZirozuzOvez& book, const fs::path& file, Way way)
{
    if (way == Way::SaveAsPlain || way == Way::SaveAsLocked) {
        book.SaveAs(file);
    } else {
        book.FileName = file;
        book.Save();
    }
}

/// The child: makes its book, tells the parent that the save begins, and saves.
[[noreturn]] void SaveInChild(int ready, const fs::path& file, int items, int version, Way way)
{
    try {
        TZirozuzOvez book;
        // A save under the book's own name replaces what this document read: it asks about any other file.
        if ((way == Way::SavePlain || way == Way::SaveLocked) && FileExists(file))
            book.LoadFromFile(file);
        MakeBook(book, items, version, Locked(way));
        const char go = 1;
        if (::write(ready, &go, 1) != 1)
            ::_exit(3);
        SaveThe(book, file, way);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "child: %s\n", error.what());
        ::_exit(2);
    }
    ::_exit(0);
}

/// Starts a child that saves, and returns once it has made its book and begins to save.
pid_t StartSave(const fs::path& file, int items, int version, Way way)
{
    int ends[2];
    if (::pipe(ends) != 0)
        std::exit(2);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        SaveInChild(ends[1], file, items, version, way);
    }
    ::close(ends[1]);
    char go = 0;
    if (::read(ends[0], &go, 1) != 1)
        std::fprintf(stderr, "the child did not begin to save\n");
    ::close(ends[0]);
    return child;
}

/// How long a child takes from the start of a save of this kind to its end, measured on a scratch file.
std::chrono::microseconds SaveDuration(const fs::path& folder, int items, Way way)
{
    const fs::path scratch = folder / "scratch.dat";
    const pid_t child = StartSave(scratch, items, 0, way);
    const auto start = Clock::now();
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    fs::remove(scratch);
    return duration;
}

struct TLeftovers {
    int Temporary = 0;
    int Lock = 0;
    int Other = 0;
};

/// What the folder holds besides the book: temporary files of its saves and the lock of a save killed while
/// it replaced the book, which the next save removes, and anything else, which no save may leave.
TLeftovers LeftoversBeside(const fs::path& book)
{
    const std::string prefix = "." + book.filename().string() + ".";
    TLeftovers left;
    for (const fs::directory_entry& entry : fs::directory_iterator(book.parent_path())) {
        const std::string name = entry.path().filename();
        if (name.starts_with(prefix) && name.ends_with(".tmp"))
            ++left.Temporary;
        else if (name == prefix + "lock")
            ++left.Lock;
        else if (entry.path() != book)
            ++left.Other;
    }
    return left;
}

} // namespace

int main(int argc, char** argv)
{
    TLongRun run(argc, argv, "kill");
    const int rounds = run.Rounds;
    const int items = run.Items;
    std::mt19937& random = run.Random;
    const fs::path folder = run.Folder;
    const fs::path file = folder / "book.dat";

    std::chrono::microseconds duration[4];
    for (int way = 0; way < 4; ++way)
        duration[way] = SaveDuration(folder, items, static_cast<Way>(way));

    TZirozuzOvez checker;
    MakeBook(checker, items, 0, false);
    checker.SaveAs(file);
    std::string oldText = BookText(checker);
    std::size_t bookSize = ReadFile(file).size();

    int kept = 0, replaced = 0, finished = 0, faults = 0, seenLeft = 0, mostLeft = 0, locksLeft = 0;
    for (int round = 1; round <= rounds; ++round) {
        const auto way = static_cast<Way>(round % 4);
        MakeBook(checker, items, round, Locked(way));
        const std::string newText = BookText(checker);
        // From the start of the save to a fifth past its usual end, so that some saves finish.
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, duration[round % 4].count() * 6 / 5)(random));

        const pid_t child = StartSave(file, items, round, way);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status);
        if (!killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            std::printf("round %d: the save failed (status %d)\n", round, status);
            ++faults;
            continue;
        }

        const std::string bytes = ReadFile(file);
        std::string text;
        try {
            checker.LoadFromFile(file);
            text = BookText(checker);
        } catch (const std::exception& error) {
            text = std::string("[does not load: ") + error.what() + "]";
        }
        const bool isOld = text == oldText;
        const bool isNew = text == newText && bytes.starts_with(kArchiveMagic) == Locked(way) &&
                           (Locked(way) || bytes == newText);
        const TLeftovers left = LeftoversBeside(file);
        seenLeft += left.Temporary;
        locksLeft += left.Lock;
        mostLeft = std::max(mostLeft, left.Temporary);
        const char* outcome = isNew ? "new" : isOld ? "old" : "NEITHER";
        std::printf("round %3d  %-13s  kill after %6ld us of ~%6ld  %-8s  file %s, %zu bytes, %d temporary, "
                    "%d other files beside it\n",
                    round, kWayNames[round % 4], static_cast<long>(delay.count()),
                    static_cast<long>(duration[round % 4].count()), killed ? "killed" : "finished", outcome,
                    bytes.size(), left.Temporary, left.Other);
        if (left.Other != 0)
            ++faults;
        if (isNew) {
            oldText = newText;
            bookSize = bytes.size();
            ++(killed ? replaced : finished);
        } else if (isOld && killed) {
            ++kept;
        } else {
            ++faults;
        }
    }
    // Each save removes what the killed ones left, so one clean save must leave nothing but the book.
    checker.SaveAs(file);
    const TLeftovers leftByTheLastSave = LeftoversBeside(file);
    if (leftByTheLastSave.Temporary + leftByTheLastSave.Lock + leftByTheLastSave.Other != 0)
        ++faults;
    std::printf(
        "\n%d rounds, book of %d items (%zu bytes last): killed with the old book %d, killed with the "
        "new book %d, finished %d, neither or a stray file %d; temporary files beside the book after "
        "the kills: %d in all, at most %d at once; locks left by a kill: %d; after one clean save: %d\n",
        rounds, items, bookSize, kept, replaced, finished, faults, seenLeft, mostLeft, locksLeft,
        leftByTheLastSave.Temporary + leftByTheLastSave.Lock);
    fs::remove_all(folder);
    return faults == 0 ? 0 : 1;
}
