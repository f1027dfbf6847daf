#include "platform/system/Files.h"

#include "platform/system/Exception.h"
#include "platform/system/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>

namespace pelmora {

namespace fs = std::filesystem;

namespace {

std::string chosenProgramFolder;

template <typename Error = Exception>
[[noreturn]] void Fail(std::string_view action, const fs::path& file, std::string_view reason)
{
    throw Error("Cannot " + std::string(action) + " file \"" + file.string() + "\". " + std::string(reason));
}

template <typename Error = Exception>
void CheckWrite(bool succeeded, const fs::path& target)
{
    if (!succeeded)
        Fail<Error>("write", target, std::generic_category().message(errno));
}

/// The end of a chain of links, which need not exist.
fs::path FollowLinks(const fs::path& target)
{
    constexpr int kMaxLinks = 40;
    fs::path file = target;
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(file, notALink);
        if (notALink)
            return file;
        file = file.parent_path() / next;
    }
    Fail("write", target, std::generic_category().message(ELOOP));
}

TFileStamp StampFrom(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool SameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

constexpr char kNotOrdinary[] = "It is not an ordinary file.";
constexpr char kTemporarySuffix[] = ".tmp";

/// The temporary file of a save of `name` is ".name.NUMBER.tmp" beside it: hidden, and plainly that file's.
std::string TemporaryName(const std::string& name, unsigned number)
{
    return '.' + name + '.' + std::to_string(number) + kTemporarySuffix;
}

bool IsTemporaryNameOf(std::string_view entry, const std::string& name)
{
    constexpr std::size_t kSuffixSize = std::size(kTemporarySuffix) - 1;
    // The name itself may end in the suffix, and must not be taken for part of it.
    if (entry.size() < 1 + name.size() + kSuffixSize || !entry.starts_with('.') ||
        !entry.substr(1).starts_with(name) || !entry.ends_with(kTemporarySuffix))
        return false;
    entry.remove_prefix(1 + name.size());
    entry.remove_suffix(kSuffixSize);
    return entry.size() > 1 && entry[0] == '.' &&
           entry.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

/// Removes the temporary files that killed saves of `file` left behind. A save that runs holds a lock on its
/// temporary file until the file has its place, so a file whose lock can be had is nobody's.
void RemoveLeftTemporaryFiles(const fs::path& folder, const std::string& name)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries)
        return;
    const int folderNumber = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsTemporaryNameOf(entry->d_name, name))
            continue;
        const TFileDescriptor left(
            ::openat(folderNumber, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        // After the lock, the name must still lead to the file that was locked.
        if (left && ::flock(left.Number(), LOCK_EX | LOCK_NB) == 0 && ::fstat(left.Number(), &opened) == 0 &&
            S_ISREG(opened.st_mode) &&
            ::fstatat(folderNumber, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameInode(opened, named))
            ::unlinkat(folderNumber, entry->d_name, 0);
    }
}

/// A new file beside the one it is to replace. It is removed again unless it has taken that one's place.
class TReplacement {
public:
    TReplacement(const fs::path& folder, const std::string& name, mode_t mode, const fs::path& target)
        : target_(target)
    {
        std::random_device random;
        for (;;) {
            path_ = folder / TemporaryName(name, random());
            file_ = TFileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (!file_ && errno == EEXIST)
                continue;
            CheckWrite(static_cast<bool>(file_), target_);
            // The lock marks the file as being written. A second descriptor holds it, so that closing the one
            // that wrote, which reports late errors, does not give it up before the rename. Where the file
            // system has no locks, no save can take a lock to remove another's file either.
            lock_ = TFileDescriptor(::dup(file_.Number()));
            if (!lock_ || ::flock(lock_.Number(), LOCK_EX) != 0)
                return;
            // Another save may have taken the file for a left one before the lock was ours.
            struct stat status {};
            if (::fstat(file_.Number(), &status) != 0 || status.st_nlink > 0)
                return;
        }
    }

    ~TReplacement()
    {
        if (!placed_)
            ::unlink(path_.c_str());
    }

    /// Takes over owner and mode as far as the user's rights and the file system allow.
    void Imitate(const struct stat& old)
    {
        mode_t mode = old.st_mode & ALLPERMS;
        const bool keptGroup = ::fchown(file_.Number(), old.st_uid, old.st_gid) == 0 ||
                               ::fchown(file_.Number(), static_cast<uid_t>(-1), old.st_gid) == 0;
        if (!keptGroup) // Another group gets no more than everyone had.
            mode &= ~S_IRWXG | (mode & S_IRWXO) << 3;
        ::fchmod(file_.Number(), mode);
    }

    void Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file_.Number(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            // A write that takes nothing sets no error number of its own.
            if (written == 0)
                Fail<EWriteError>("write", target_, "The disk took none of the bytes; it may be full.");
            CheckWrite<EWriteError>(written > 0, target_);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Brings the text to the disk. Returns the stamp that the file will have in its new place.
    TFileStamp Finish()
    {
        CheckWrite<EWriteError>(::fsync(file_.Number()) == 0, target_);
        struct stat status {};
        CheckWrite(::fstat(file_.Number(), &status) == 0, target_);
        CheckWrite<EWriteError>(file_.Close(), target_);
        return StampFrom(status);
    }

    void TakePlaceOf(const fs::path& file)
    {
        CheckWrite(::rename(path_.c_str(), file.c_str()) == 0, target_);
        placed_ = true;
    }

private:
    fs::path target_;
    fs::path path_;
    TFileDescriptor file_;
    TFileDescriptor lock_;
    bool placed_ = false;
};

/// The lock that makes the last look at a file and its replacement one step against every other replace of
/// it. The lock file is removed again while it is held: a replace that opened it before must then find that
/// its name leads elsewhere, and tries anew.
class TReplaceLock {
public:
    TReplaceLock(const fs::path& folder, const std::string& name, const fs::path& target)
        : path_(folder / ('.' + name + ".lock"))
    {
        for (;;) {
            // Neither a link nor a pipe in its place may lead the open elsewhere or keep it waiting.
            file_ = TFileDescriptor(
                ::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                       DEFFILEMODE));
            CheckWrite(static_cast<bool>(file_), target);
            struct stat opened {};
            CheckWrite(::fstat(file_.Number(), &opened) == 0, target);
            if (!S_ISREG(opened.st_mode))
                Fail("write", target, "Its lock file \"" + path_.string() + "\" is not an ordinary file.");
            int locked = -1;
            while ((locked = ::flock(file_.Number(), LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked != 0) // A file system without locks leaves every replace on its own.
                return;
            struct stat named {};
            if (::lstat(path_.c_str(), &named) == 0 && SameInode(opened, named)) {
                held_ = true;
                return;
            }
        }
    }

    ~TReplaceLock()
    {
        if (held_)
            ::unlink(path_.c_str());
    }

    TReplaceLock(const TReplaceLock&) = delete;
    TReplaceLock& operator=(const TReplaceLock&) = delete;

private:
    fs::path path_;
    TFileDescriptor file_;
    bool held_ = false;
};

/// A folder that cannot be opened, or whose file system has no such operation, is not a failed save.
void SyncFolder(const fs::path& folder, const fs::path& target, const TFileStamp& stamp)
{
    const TFileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle && ::fsync(handle.Number()) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw EUnconfirmedWrite(target, std::generic_category().message(errno), stamp);
}

/// Follows a link also where its target does not exist yet, as a write through it would.
fs::path Resolved(const fs::path& path)
{
    fs::path end = path;
    try {
        end = FollowLinks(path);
    } catch (const Exception&) { // A loop of links leads nowhere; the name stands for itself.
    }
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(end, error), error);
    return error ? end : resolved;
}

} // namespace

EFileChanged::EFileChanged(TFileState found)
    : Exception("The file \"" + found.File.string() + "\" has been changed by another program."),
      Found(std::move(found))
{
}

EUnconfirmedWrite::EUnconfirmedWrite(const fs::path& file, std::string_view reason, const TFileStamp& stamp)
    : Exception("The file \"" + file.string() + "\" was written, but the disk did not confirm it. " +
                std::string(reason)),
      Stamp(stamp)
{
}

std::optional<TFileStamp> StampOf(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return StampFrom(status);
}

TFileState StateOf(const fs::path& name)
{
    return {Resolved(name), StampOf(name)};
}

std::string ReadFile(const fs::path& file)
{
    TFileStamp unused;
    return ReadFile(file, unused);
}

std::string ReadFile(const fs::path& file, TFileStamp& stamp)
{
    // Without O_NONBLOCK a pipe would keep the open waiting for a writer; only a regular file has an end.
    const TFileDescriptor handle(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!handle || ::fstat(handle.Number(), &status) != 0)
        Fail("open", file, std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode))
        Fail("open", file, kNotOrdinary);
    stamp = StampFrom(status);

    // The spare byte lets the read that finds the end go without growing the buffer.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    while (const ssize_t count = ::read(handle.Number(), bytes.data() + size, bytes.size() - size)) {
        if (count > 0)
            size += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            Fail("read", file, std::generic_category().message(errno));
        if (size == bytes.size())
            bytes.resize(2 * size);
    }
    bytes.resize(size);
    return bytes;
}

TFileStamp ReplaceFile(const fs::path& target, std::string_view bytes, const TReplaceCheck& check)
{
    const fs::path resolved = Resolved(target);
    const fs::path file = FollowLinks(target);
    if (!file.has_filename())
        Fail("write", target, "The file has no name.");
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    CheckWrite(exists || errno == ENOENT, target);
    if (exists && !S_ISREG(old.st_mode))
        Fail("write", target, kNotOrdinary);
    if (HasReadOnlyAttribute(file))
        Fail("write", target, "The file is read-only.");

    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string name = file.filename().string();
    RemoveLeftTemporaryFiles(folder, name);
    TReplacement replacement(folder, name, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE, target);
    if (exists)
        replacement.Imitate(old);
    replacement.Write(bytes);
    const TFileStamp stamp = replacement.Finish();
    {
        const TReplaceLock lock(folder, name, target);
        if (check) {
            // The new text waits beside the file that the name led to; a name that leads elsewhere by now
            // is a change too.
            TFileState found = StateOf(target);
            if (found.File != resolved || !check(found))
                throw EFileChanged(std::move(found));
        }
        replacement.TakePlaceOf(file);
    }
    SyncFolder(folder, target, stamp);
    return stamp;
}

bool FileExists(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    return fs::exists(status) && !fs::is_directory(status);
}

bool IsOrdinaryFile(const fs::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool DirectoryExists(const fs::path& folder)
{
    std::error_code error;
    return fs::is_directory(folder, error);
}

bool DeleteFile(const fs::path& file)
{
    return ::unlink(file.c_str()) == 0;
}

bool HasReadOnlyAttribute(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) || Resolved(a) == Resolved(b);
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string ExtractFileDir(std::string_view path)
{
    std::string folder = ExtractFilePath(path);
    if (folder.size() > 1)
        folder.pop_back();
    return folder;
}

std::string ExtractFileExt(std::string_view path)
{
    const std::size_t last = path.find_last_of("./");
    return last != std::string_view::npos && path[last] == '.' ? std::string(path.substr(last)) : "";
}

std::string ChangeFileExt(std::string_view path, std::string_view extension)
{
    path.remove_suffix(ExtractFileExt(path).size());
    return std::string(path).append(extension);
}

std::string ProgramFolder()
{
    if (!chosenProgramFolder.empty())
        return chosenProgramFolder;
    static const std::string own = ExtractFilePath(fs::read_symlink("/proc/self/exe").string());
    return own;
}

void SetProgramFolder(const fs::path& folder)
{
    chosenProgramFolder = folder / "";
}

fs::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : "/";
}

fs::path ConfigFolder()
{
    const char* chosen = std::getenv("XDG_CONFIG_HOME");
    return (chosen && *chosen == '/' ? chosen : HomeFolder() / ".config") / "pelmora";
}

} // namespace pelmora
