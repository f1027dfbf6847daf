#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

namespace pelmora {

enum TShellCode {
    seFileNotFound = 2,
    sePathNotFound = 3,
    seAccessDenied = 5,
    seOutOfMemory = 8,
    seBadFormat = 11,
    seSharingViolation = 26,
    seNoAssociation = 31,
    seStarted = 33
};

struct TShellOptions {
    /// "open" when empty; also "explore", "play", "edit" and "print".
    std::string Verb = {};
    /// For a program only; see `SplitArguments`.
    std::string Parameters = {};
    /// Where a relative name is looked for and the program runs.
    std::string Folder = {};
    /// How long to wait for the desktop's opener to refuse. Some openers stay as long as the viewer does.
    std::chrono::milliseconds Patience = {};
};

struct TShellResult {
    TShellCode Code;
    /// 0 unless something was started.
    pid_t Process = 0;
};

/// Hands a link, a document or a folder to the desktop's opener, or starts a program that is given by its
/// path. The target never reaches a command interpreter and cannot act as an option.
TShellResult ShellExecute(const std::string& target, const TShellOptions& options = {});
/// Whether `ShellExecute` would start the target as a program, rather than hand it to the opener.
bool StartsProgram(const std::string& target, const TShellOptions& options = {});

} // namespace pelmora
