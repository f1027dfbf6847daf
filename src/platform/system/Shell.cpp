#include "platform/system/Shell.h"

#include "platform/system/FileDescriptor.h"
#include "platform/system/Files.h"
#include "platform/system/Process.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace fs = std::filesystem;

namespace {

constexpr char kOpener[] = "xdg-open";
constexpr char kPrinter[] = "lp";

TShellCode CodeOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENAMETOOLONG: return seFileNotFound;
    case ENOTDIR:
    case ELOOP: return sePathNotFound;
    case EAGAIN:
    case ENOMEM: return seOutOfMemory;
    case ENOEXEC: return seBadFormat;
    case ETXTBSY: return seSharingViolation;
    default: return seAccessDenied;
    }
}

/// A link begins with a letter, which is what keeps it from being an option.
bool HasScheme(std::string_view text)
{
    const std::string scheme = LowerCase(text.substr(0, text.find(':')));
    return scheme.size() < text.size() && scheme[0] >= 'a' && scheme[0] <= 'z' &&
           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+.-") == std::string::npos;
}

/// The mode alone does not tell: on some file systems every document is executable.
bool IsProgram(const fs::path& file)
{
    if (::access(file.c_str(), X_OK) != 0)
        return false;
    // A pipe would keep the open waiting for a writer.
    const TFileDescriptor handle(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!handle || ::fstat(handle.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::string start(4, '\0');
    const ssize_t count = ::read(handle.Number(), start.data(), start.size());
    start.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return start.starts_with("#!") || start == "\177ELF";
}

TShellResult Run(const fs::path& program, const TShellOptions& options)
{
    std::vector<std::string> arguments = SplitArguments(options.Parameters);
    arguments.insert(arguments.begin(), program);
    try {
        return {seStarted, StartProcess(std::move(arguments), options.Folder)};
    } catch (const std::system_error& error) {
        return {CodeOf(error.code().value())};
    }
}

TShellResult HandTo(const char* helper, const std::string& target, const TShellOptions& options)
{
    try {
        const pid_t process = StartProcess({helper, target}, options.Folder);
        if (WaitForExit(process, options.Patience).value_or(0) != 0)
            return {seNoAssociation};
        return {seStarted, process};
    } catch (const std::system_error& error) {
        return {error.code().value() == ENOENT ? seNoAssociation : CodeOf(error.code().value())};
    }
}

} // namespace

bool StartsProgram(const std::string& target, const TShellOptions& options)
{
    std::error_code ignored;
    const fs::path file = fs::absolute(fs::path(options.Folder) / target, ignored);
    return !target.empty() && (options.Verb.empty() || SameText(options.Verb, "open")) &&
           ::access(file.c_str(), R_OK) == 0 && IsProgram(file);
}

TShellResult ShellExecute(const std::string& target, const TShellOptions& options)
{
    if (target.empty())
        return {seFileNotFound};
    if (!options.Folder.empty() && !DirectoryExists(options.Folder))
        return {sePathNotFound};
    const std::string verb = options.Verb.empty() ? "open" : LowerCase(options.Verb);

    // An absolute path begins with "/", so it is no option either.
    std::error_code ignored;
    const fs::path file = fs::absolute(fs::path(options.Folder) / target, ignored);
    if (::access(file.c_str(), R_OK) != 0) {
        const TShellCode code = CodeOf(errno);
        if (!HasScheme(target))
            return {code};
        return verb == "open" ? HandTo(kOpener, target, options) : TShellResult{seNoAssociation};
    }

    if (IsProgram(file))
        return verb == "open" ? Run(file, options) : TShellResult{seNoAssociation};
    if (verb == "print")
        return HandTo(kPrinter, file, options);
    if (verb == "open" || verb == "edit" || verb == "explore" || verb == "play")
        return HandTo(kOpener, file, options);
    return {seNoAssociation};
}

} // namespace pelmora
