#pragma once

#include "platform/system/Exception.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// The disk did not take the bytes of a file that could be opened; as a rule it is full.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

/// What tells one state of a file from another: which file it is, how long it is and when it was last
/// written.
struct TFileStamp {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    long long Size = 0;
    std::timespec Modified{};

    bool operator==(const TFileStamp& other) const
    {
        return Device == other.Device && Inode == other.Inode && Size == other.Size &&
               Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec;
    }
};

/// The stamp of the file that a name leads to, through links; nothing when there is no such file.
std::optional<TFileStamp> StampOf(const std::filesystem::path& file);

/// Where a name leads and what is there: what a save compares with the file it means to replace.
struct TFileState {
    /// The file that a write through the name replaces: links followed, as an absolute path.
    std::filesystem::path File;
    /// Nothing when there is no such file.
    std::optional<TFileStamp> Stamp;

    bool operator==(const TFileState& other) const = default;
};

TFileState StateOf(const std::filesystem::path& name);

/// Tells whether the file may be replaced as the replace finds it, under its lock.
using TReplaceCheck = std::function<bool(const TFileState& found)>;

/// The check of ReplaceFile refused the file as it found it; nothing was replaced.
class EFileChanged : public Exception {
public:
    explicit EFileChanged(TFileState found);
    TFileState Found;
};

/// The new file has taken the old one's place, but the disk did not confirm that the change will last.
class EUnconfirmedWrite : public Exception {
public:
    EUnconfirmedWrite(const std::filesystem::path& file, std::string_view reason, const TFileStamp& stamp);
    /// Of the new file.
    TFileStamp Stamp;
};

/// The whole content of a file. Throws when it cannot be read, and when it is no regular file: a pipe or a
/// device has no end that could be waited for.
std::string ReadFile(const std::filesystem::path& file);
/// The same, and the stamp of the very file that was read.
std::string ReadFile(const std::filesystem::path& file, TFileStamp& stamp);

/// Replaces the file whole or not at all. Throws when it cannot, and the old file stays; only when the disk
/// fails to confirm the very last step is the new file in place, and EUnconfirmedWrite says so.
/// Follows symbolic links, keeps the mode and refuses a read-only target. Returns the stamp of the new file.
/// The new text is first written to ".NAME.NUMBER.tmp" beside the file NAME, locked while it is written;
/// such files that no save holds any longer are what killed saves left, and are removed first.
/// The last look at the file and the rename are one step against every other replace of the same file: both
/// hold ".NAME.lock" beside it, which the replace creates and removes again. Under that lock the check, when
/// given, is asked about the file as it is then; when it refuses, EFileChanged tells what was found.
TFileStamp ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                       const TReplaceCheck& check = {});

/// Whether something other than a folder has this name.
bool FileExists(const std::filesystem::path& file);
/// Whether the name leads to a regular file, the only kind that is read or written whole.
bool IsOrdinaryFile(const std::filesystem::path& file);
bool DirectoryExists(const std::filesystem::path& folder);

/// Whether the file was there and is gone.
bool DeleteFile(const std::filesystem::path& file);

/// The file exists and has no write bit in its mode (which holds for root too), or the user may not write it.
bool HasReadOnlyAttribute(const std::filesystem::path& file);

/// Whether two names lead to one file, through links too. The file need not exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

/// Of "/a/b.c": "b.c", "/a/", "/a" (but the root stays "/") and ".c". Each is empty when that piece is
/// missing.
std::string ExtractFileName(std::string_view path);
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileDir(std::string_view path);
std::string ExtractFileExt(std::string_view path);
/// `extension` comes with its dot, or is empty.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

/// The executable's folder, with its trailing "/".
std::string ProgramFolder();
/// Makes another folder the program folder; an empty path returns to the executable's.
void SetProgramFolder(const std::filesystem::path& folder);

std::filesystem::path HomeFolder();
/// Pelmora's folder among the user's configuration files. It may not exist yet.
std::filesystem::path ConfigFolder();

} // namespace pelmora
