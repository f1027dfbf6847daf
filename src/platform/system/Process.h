#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace pelmora {

/// Starts a program that may outlive ours, never through a command interpreter. The first argument names it;
/// a name without "/" is looked for along PATH. Throws `std::system_error` when it does not start.
/// The program is reaped as soon as it ends, whether anyone waits for it or not (a handler of SIGCHLD does
/// it), and its exit code is kept for `WaitForExit`.
pid_t StartProcess(std::vector<std::string> arguments, const std::filesystem::path& folder = {});

/// The exit code of a started program (128 plus the signal that killed it), or nothing when it still runs
/// after that time.
std::optional<int> WaitForExit(pid_t process, std::chrono::milliseconds patience);

/// Splits at blanks outside double quotes. No other character has a meaning.
std::vector<std::string> SplitArguments(std::string_view text);

} // namespace pelmora
