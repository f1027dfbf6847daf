#pragma once

#include "platform/system/Files.h"
#include "storage/archive/ArchiveErrors.h"
#include "storage/archive/ArchiveFormat.h"
#include "storage/archive/ArchiveWorkArea.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// Stores data as the named members of an archive file, each compressed, with a checksum, and locked by
/// a key if one is set. The lock is an XOR and no encryption. Files are replaced whole or not at all.
class TArchive {
public:
    /// 0 is no lock.
    std::int32_t Key = 0;

    /// These two are the custom method. They append to `dest`, and see the key neither way.
    std::function<void(std::string& dest, std::string_view source, std::string& compressId,
                       std::size_t& outputSize, std::uint32_t& checksum)>
        OnCompress;
    std::function<void(std::string& dest, std::string_view source, std::size_t destSize,
                       const std::string& compressId, std::uint32_t& checksum)>
        OnExpand;
    /// Asked whether an unknown method id is the custom method's.
    std::function<void(const std::string& compressId, bool& recognized)> OnRecognize;
    TProgressEvent OnShowProgress;

    /// Options for members that are files. No operation here has such members, so they are only kept.
    std::function<void(std::string& filePath, TArchiveProcessMode mode)> OnCheckFile;
    bool MakeDirectories = false;
    bool ExceptionOnFileError = false;
    bool CheckSpaceBeforeExpand = false;
    const std::string& TargetPath() const { return targetPath_; }
    /// Ends it with a slash.
    void SetTargetPath(std::string path);

    /// Adds a member to the archive, which is made when the file does not exist.
    /// What the method cannot make smaller is stored as it is.
    void AddStreamMember(const std::filesystem::path& fileName, std::string_view source,
                         TArchiveMethod method, std::string_view memberName);
    /// Replaces whatever the file holds by an archive of this one member, and returns the new file's stamp.
    /// The check is ReplaceFile's.
    TFileStamp CreateArchive(const std::filesystem::path& fileName, std::string_view source,
                             TArchiveMethod method, std::string_view memberName,
                             const TReplaceCheck& check = {});

    /// Appends the member of that name, in any case, to `dest`; nothing when there is none.
    void ExtractStreamMember(const std::filesystem::path& fileName, std::string& dest,
                             std::string_view memberName);
    /// Appends one of the members that ScanArchive has found in these bytes to `dest`.
    void ExpandMember(std::string& dest, std::string_view archive, const TCompressedFileInfo& member);

    std::vector<TCompressedFileInfo> ListArchive(const std::filesystem::path& fileName) const;
    /// The members of an archive that is in memory. The last may lack some of its stored bytes.
    std::vector<TCompressedFileInfo> ScanArchive(std::string_view archive) const;

    /// Of the member added last, in percent.
    int Ratio() const { return ratio_; }
    /// Of the last compression or expansion.
    std::chrono::milliseconds Duration() const { return duration_; }

private:
    std::int32_t LockFlag() const { return Key != 0 ? kLockedWithKey : 0; }
    TArchiveHeader InitArchiveHeader(TArchiveMethod method) const;
    TArchiveHeader ReadArchiveHeader(std::string_view archive, TArchiveMethod methodIfNew = amStored) const;
    TArchiveMethod MethodIndexOf(const std::string& id) const;

    TFileStamp WriteArchive(const std::filesystem::path& fileName, std::string archive,
                            std::string_view source, TArchiveMethod method, std::string_view memberName,
                            const TReplaceCheck& check = {});
    void WriteMember(std::string& dest, std::string_view source, TArchiveMethod method, std::string_view name,
                     std::string& id);
    /// These three return the checksum; only the first adds the key to it.
    std::uint32_t CompressStream(std::string& dest, std::string_view source, TArchiveMethod method,
                                 std::string& id);
    std::uint32_t ExpandStream(std::string& dest, std::string_view archive,
                               const TCompressedFileInfo& member);
    std::uint32_t Process(std::string& dest, std::string_view source, TArchiveProcessMode mode,
                          TArchiveMethod method, std::int32_t key, std::size_t unpackedSize) const;

    std::string targetPath_;
    int ratio_ = 0;
    std::chrono::milliseconds duration_{0};
};

} // namespace pelmora
