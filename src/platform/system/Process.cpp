#include "platform/system/Process.h"

#include "platform/system/Signals.h"

#include <atomic>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace pelmora {

namespace {

/// A started program, from its start until someone has taken its exit code. The records are shared with the
/// handler of SIGCHLD, which reaps every one of them as it ends and keeps the code, so that no program that
/// nobody waits for stays a zombie and a later `WaitForExit` still finds the code.
struct TChild {
    enum TState { csFree, csClaimed, csRunning, csEnded };
    std::atomic<int> State{csFree};
    std::atomic<pid_t> Process{0};
    std::atomic<int> Status{0};
    /// Records of ended programs are taken for new ones in the order in which those ended.
    std::atomic<unsigned> Ending{0};
};

constexpr std::size_t kChildren = 256;
TChild children[kChildren];
std::atomic<unsigned> endings{0};

void Reap(TChild& child)
{
    if (child.State.load() != TChild::csRunning)
        return;
    int status = 0;
    const pid_t process = child.Process.load();
    if (::waitpid(process, &status, WNOHANG) != process)
        return;
    child.Status.store(status);
    child.Ending.store(++endings);
    child.State.store(TChild::csEnded);
}

void ReapAll()
{
    for (TChild& child : children)
        Reap(child);
}

/// A free record, or else the one whose program ended first; nothing when all of them still run.
TChild* ClaimRecord()
{
    for (TChild& child : children) {
        int free = TChild::csFree;
        if (child.State.compare_exchange_strong(free, TChild::csClaimed))
            return &child;
    }
    TChild* oldest = nullptr;
    for (TChild& child : children)
        if (child.State.load() == TChild::csEnded && (!oldest || child.Ending.load() < oldest->Ending.load()))
            oldest = &child;
    int ended = TChild::csEnded;
    return oldest && oldest->State.compare_exchange_strong(ended, TChild::csClaimed) ? oldest : nullptr;
}

TChild* RecordOf(pid_t process)
{
    for (TChild& child : children)
        if (child.State.load() >= TChild::csRunning && child.Process.load() == process)
            return &child;
    return nullptr;
}

void Watch(pid_t process)
{
    // A number that comes again belongs to the new program; the code of the old one is nobody's any more.
    for (TChild& old : children) {
        int ended = TChild::csEnded;
        if (old.Process.load() == process)
            old.State.compare_exchange_strong(ended, TChild::csFree);
    }
    TChild* child = ClaimRecord();
    if (!child)
        return;
    child->Process.store(process);
    child->State.store(TChild::csRunning);
    // It may have ended before it had its record, and so before the handler could know it.
    Reap(*child);
}

} // namespace

pid_t StartProcess(std::vector<std::string> arguments, const std::filesystem::path& folder)
{
    ListenForChildEndings(ReapAll);

    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // What our program ignores, the programs it starts get with the usual behaviour.
    const sigset_t defaultSignals = IgnoredSignals();
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t process = 0;
    const int error =
        posix_spawnp(&process, pointers.front(), &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments.front());
    Watch(process);
    return process;
}

std::optional<int> WaitForExit(pid_t process, std::chrono::milliseconds patience)
{
    constexpr std::chrono::milliseconds kPollInterval{5};
    constexpr int kKilled = 128;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    TChild* child = RecordOf(process);
    int status = 0;
    for (;;) {
        if (child) {
            Reap(*child);
            if (child->State.load() == TChild::csEnded && child->Process.load() == process) {
                status = child->Status.load();
                child->State.store(TChild::csFree);
                break;
            }
        } else if (::waitpid(process, &status, WNOHANG) != 0) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
    return WIFSIGNALED(status) ? kKilled + WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<std::string> SplitArguments(std::string_view text)
{
    std::vector<std::string> arguments;
    bool quoted = false;
    bool inArgument = false;
    for (const char c : text) {
        if (!quoted && (c == ' ' || c == '\t')) {
            inArgument = false;
            continue;
        }
        if (!std::exchange(inArgument, true))
            arguments.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            arguments.back() += c;
    }
    return arguments;
}

} // namespace pelmora
