#include "platform/system/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace pelmora {

namespace {

/// Programs that nobody has waited for. Those that have ended are collected at the next start.
std::vector<pid_t> unattended;

} // namespace

pid_t StartProcess(std::vector<std::string> arguments, const std::filesystem::path& folder)
{
    std::erase_if(unattended, [](pid_t process) { return ::waitpid(process, nullptr, WNOHANG) != 0; });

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
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t process = 0;
    const int error =
        posix_spawnp(&process, pointers.front(), &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments.front());
    unattended.push_back(process);
    return process;
}

std::optional<int> WaitForExit(pid_t process, std::chrono::milliseconds patience)
{
    constexpr std::chrono::milliseconds kPollInterval{5};
    constexpr int kKilled = 128;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (::waitpid(process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
    std::erase(unattended, process);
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
