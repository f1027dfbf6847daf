// Two processes open one large book, each adds an item of its own, and both save a moment apart, again and
// again. No round may lose the book, and none may lose an edit without a question: the save that comes second
// must find the first one's file and ask before it replaces it.
//
// saves_a_moment_apart [ROUNDS [ITEMS [SEED]]]: 200 rounds of 20,000 items by default. Rounds take turns at
// a book that is open in both and at the template open in both, which the first save writes as the default
// book; and at answering No and Yes to the question. The second save starts from 0 to 1.2 save times after
// the first, so that most rounds overlap. It prints one line per round and a summary, and exits with 1 when
// any round lost the book, lost an edit without a question or left a file beside the book.
#include "BookMaker.h"

#include "platform/system/Files.h"

#include <algorithm>
#include <chrono>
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

/// How a child's save ended, as its exit code.
enum Outcome { kSaved = 0, kSavedAfterYes = 10, kDeclined = 11, kFailed = 12 };

struct TPipe {
    TPipe()
    {
        if (::pipe(ends) != 0)
            std::exit(2);
    }
    int ends[2];
};

std::string EditOf(int child, int round)
{
    return "Edit of process " + std::to_string(child) + " in round " + std::to_string(round);
}

/// The child: opens the book, adds its item, says that it is ready, and saves when told to, after its delay.
[[noreturn]] void SaveInChild(const fs::path& file, int child, int round, bool answer, int ready, int go,
                              std::chrono::microseconds delay)
{
    int outcome = kFailed;
    try {
        TZirozuzOvez book;
        book.LoadFromFile(file);
        TEntity& item = book.Entities.Add();
        item.FindOrCreateInstance("name").SetText(EditOf(child, round));
        book.SetModified();
        bool asked = false;
        book.OnReplaceChangedFile = [&](const fs::path&) {
            asked = true;
            return answer;
        };
        char byte = 1;
        if (::write(ready, &byte, 1) != 1 || ::read(go, &byte, 1) != 1)
            ::_exit(kFailed);
        std::this_thread::sleep_for(delay);
        try {
            book.Save();
            outcome = asked ? kSavedAfterYes : kSaved;
        } catch (const EAbort&) {
            outcome = kDeclined;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "process %d: %s\n", child, error.what());
    }
    ::_exit(outcome);
}

/// Runs one round: both children open `opened`, the first saves at once and the second after `delay`.
void RunRound(const fs::path& opened, int round, bool answer, std::chrono::microseconds delay, int outcome[2])
{
    TPipe ready, go;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        if (children[child] == 0) {
            ::close(ready.ends[0]);
            ::close(go.ends[1]);
            SaveInChild(opened, child, round, answer, ready.ends[1], go.ends[0],
                        child == 0 ? std::chrono::microseconds(0) : delay);
        }
    }
    ::close(ready.ends[1]);
    ::close(go.ends[0]);
    char byte = 0;
    for (int child = 0; child < 2; ++child) {
        if (::read(ready.ends[0], &byte, 1) != 1)
            std::fprintf(stderr, "a process did not open the book\n");
    }
    const char both[2] = {1, 1};
    if (::write(go.ends[1], both, 2) != 2)
        std::fprintf(stderr, "the processes were not told to save\n");
    ::close(ready.ends[0]);
    ::close(go.ends[1]);
    for (int child = 0; child < 2; ++child) {
        int status = 0;
        ::waitpid(children[child], &status, 0);
        outcome[child] = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
    }
}

/// How long a save of the book takes in a process of its own.
std::chrono::microseconds SaveDuration(const fs::path& book)
{
    TZirozuzOvez document;
    document.LoadFromFile(book);
    const fs::path scratch = book.parent_path() / "scratch.dat";
    document.SaveAs(scratch);
    const auto start = Clock::now();
    document.SetModified();
    document.Save();
    const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    fs::remove(scratch);
    return duration;
}

int Others(const fs::path& folder, const fs::path& kept)
{
    int others = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        others += entry.path() != kept && entry.path().filename() != "first.dat";
    return others;
}

} // namespace

int main(int argc, char** argv)
{
    TLongRun run(argc, argv, "race");
    const int rounds = run.Rounds;
    const int items = run.Items;
    std::mt19937& random = run.Random;
    const fs::path folder = run.Folder;
    SetProgramFolder(folder);
    const fs::path book = TZirozuzOvez::AddressFileName();
    const fs::path templateBook = TZirozuzOvez::FirstFileName();
    std::string baseText;
    {
        TZirozuzOvez maker;
        FillBook(maker, items, 0);
        maker.SaveAs(book);
        baseText = ReadFile(book);
        // The template is written as a book is; a save cannot write it under its own name.
        fs::copy_file(book, templateBook);
    }
    const std::chrono::microseconds duration = SaveDuration(book);

    int overlapping = 0, oneDeclined = 0, bothWithYes = 0, intoTemplate = 0, faults = 0;
    for (int round = 1; round <= rounds; ++round) {
        const bool onTemplate = round % 4 >= 2;
        const bool answer = round % 2 == 0;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, duration.count() * 6 / 5)(random));
        overlapping += delay < duration;
        if (onTemplate)
            fs::remove(book);
        else
            fs::copy_file(templateBook, book, fs::copy_options::overwrite_existing);

        int outcome[2];
        RunRound(onTemplate ? templateBook : book, round, answer, delay, outcome);

        std::string text;
        bool whole = false;
        try {
            TZirozuzOvez checker;
            checker.LoadFromFile(book);
            whole = checker.Entities.Count() == items + 1;
            text = ReadFile(book);
        } catch (const std::exception& error) {
            text = std::string("[does not load: ") + error.what() + "]";
        }
        // A save of the template that begins after the default book has come to be writes the template.
        const std::string templateText = ReadFile(templateBook);
        bool inBook[2], inTemplate[2];
        for (int child = 0; child < 2; ++child) {
            inBook[child] = text.find(EditOf(child, round)) != std::string::npos;
            inTemplate[child] = templateText.find(EditOf(child, round)) != std::string::npos;
        }
        // The edit of a process that saved may be missing only when the other was asked and said Yes.
        bool lostUnasked = false;
        for (int child = 0; child < 2; ++child) {
            const bool saved = outcome[child] == kSaved || outcome[child] == kSavedAfterYes;
            lostUnasked |=
                saved && !inBook[child] && !inTemplate[child] && outcome[1 - child] != kSavedAfterYes;
        }
        const bool failed = outcome[0] == kFailed || outcome[1] == kFailed;
        const bool stray = Others(folder, book) != 0;
        const bool fault = !whole || lostUnasked || failed || stray;
        faults += fault;
        if (!fault) {
            const bool declined = outcome[0] == kDeclined || outcome[1] == kDeclined;
            const bool yes = outcome[0] == kSavedAfterYes || outcome[1] == kSavedAfterYes;
            ++(declined ? oneDeclined : yes ? bothWithYes : intoTemplate);
        }
        std::printf("round %3d  %-8s  answer %-3s  second save after %6ld us of ~%6ld  outcomes %2d %2d  "
                    "book holds the edit of %s%s%s\n",
                    round, onTemplate ? "template" : "book", answer ? "Yes" : "No",
                    static_cast<long>(delay.count()), static_cast<long>(duration.count()), outcome[0],
                    outcome[1],
                    inBook[0] && inBook[1] ? "both"
                    : inBook[0]            ? "process 0"
                    : inBook[1]            ? "process 1"
                                           : "neither",
                    inTemplate[0] || inTemplate[1] ? ", the template the other's" : "",
                    fault ? (lostUnasked ? "  EDIT LOST UNASKED" : "  FAULT") : "");
        if (templateText != baseText)
            ReplaceFile(templateBook, baseText);
    }
    std::printf(
        "\n%d rounds, book of %d items (%zu bytes), a save takes ~%ld us; the second save began "
        "before the first one's usual end in %d rounds. One save asked and was declined: %d; one asked "
        "and replaced after Yes: %d; the later one wrote the template, as the default book was there: "
        "%d; a book lost or damaged, an edit lost without a question, or a stray file: %d\n",
        rounds, items, baseText.size(), static_cast<long>(duration.count()), overlapping, oneDeclined,
        bothWithYes, intoTemplate, faults);
    fs::remove_all(folder);
    return faults == 0 ? 0 : 1;
}
