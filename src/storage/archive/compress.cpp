#include "storage/archive/compress.h"

#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "storage/archive/Methods.h"

#include <algorithm>
#include <limits>

namespace pelmora {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

void CheckMethod(TArchiveMethod method)
{
    if (method >= kMethodIds.size())
        throw EUnrecognizedCompressionMethod(std::to_string(method));
}

/// Checked before anything is expanded, since a few stored bytes can claim gigabytes.
void CheckUnpackedSize(const TCompressedFileInfo& member)
{
    if (static_cast<std::uint32_t>(member.UnpackedSize) > kMaxUnpackedSize) {
        throw EInvalidHeader("Archive member is too large: it claims " +
                             std::to_string(static_cast<std::uint32_t>(member.UnpackedSize)) +
                             " bytes, where at most " + std::to_string(kMaxUnpackedSize) + " are allowed");
    }
}

void RunMethod(TArchiveWorkArea& pump, TArchiveProcessMode mode, TArchiveMethod method,
               std::size_t unpackedSize)
{
    const bool compressing = mode == cmCompress;
    switch (method) {
    case amRle: return compressing ? EncodeRle(pump) : DecodeRle(pump);
    case amLzh: return compressing ? EncodeLzh(pump) : DecodeLzh(pump, unpackedSize);
    case amLh5: return compressing ? EncodeLh5(pump) : DecodeLh5(pump, unpackedSize);
    default:
        while (const auto byte = pump.ReadSourceByte())
            pump.WriteDestByte(*byte);
    }
}

} // namespace

void TArchive::SetTargetPath(std::string path)
{
    targetPath_ = std::move(path);
    if (!targetPath_.ends_with('/'))
        targetPath_ += '/';
}

TArchiveHeader TArchive::InitArchiveHeader(TArchiveMethod method) const
{
    return {.MethodId = std::string(kMethodIds[method]), .LockFlag = LockFlag()};
}

TArchiveHeader TArchive::ReadArchiveHeader(std::string_view archive, TArchiveMethod methodIfNew) const
{
    if (archive.size() < kArchiveHeaderSize)
        return InitArchiveHeader(methodIfNew);
    const TArchiveHeader header = DecodeArchiveHeader(archive);
    MethodIndexOf(header.MethodId);
    return header;
}

TArchiveMethod TArchive::MethodIndexOf(const std::string& id) const
{
    if (const auto known = std::ranges::find(kMethodIds, id); known != kMethodIds.end())
        return static_cast<TArchiveMethod>(known - kMethodIds.begin());
    bool recognized = false;
    if (OnRecognize)
        OnRecognize(id, recognized);
    if (!recognized)
        throw EUnrecognizedCompressionMethod(id);
    return amCustom;
}

void TArchive::AddStreamMember(const std::filesystem::path& fileName, std::string_view source,
                               TArchiveMethod method, std::string_view memberName)
{
    WriteArchive(fileName, FileExists(fileName) ? ReadFile(fileName) : "", source, method, memberName);
}

TFileStamp TArchive::CreateArchive(const std::filesystem::path& fileName, std::string_view source,
                                   TArchiveMethod method, std::string_view memberName,
                                   const TReplaceCheck& check)
{
    return WriteArchive(fileName, "", source, method, memberName, check);
}

TFileStamp TArchive::WriteArchive(const std::filesystem::path& fileName, std::string archive,
                                  std::string_view source, TArchiveMethod method, std::string_view memberName,
                                  const TReplaceCheck& check)
{
    CheckMethod(method);
    // What could not be expanded again must not be written.
    if (source.size() > kMaxUnpackedSize || memberName.size() > std::numeric_limits<std::int16_t>::max())
        throw Exception("The data or its name is too long for an archive");

    TArchiveHeader header = ReadArchiveHeader(archive, method);
    header.TotalSize += static_cast<std::uint32_t>(source.size());
    archive.resize(std::max(archive.size(), kArchiveHeaderSize));
    WriteMember(archive, source, method, memberName, header.MethodId);
    archive.replace(0, kArchiveHeaderSize, EncodeArchiveHeader(header));
    try {
        return ReplaceFile(fileName, archive, check);
    } catch (const EWriteError&) {
        throw EInsufficientDiskSpace();
    }
}

void TArchive::WriteMember(std::string& dest, std::string_view source, TArchiveMethod method,
                           std::string_view name, std::string& id)
{
    TCompressedFileInfo member{.Name = std::string(name), .MethodIndex = method, .LockFlag = LockFlag()};
    std::string stored;
    try {
        member.Checksum = CompressStream(stored, source, method, id);
    } catch (const EUnableToCompress&) {
        stored.clear();
        member.MethodIndex = amStored;
        member.Checksum = CompressStream(stored, source, amStored, id);
    }
    member.UnpackedSize = static_cast<std::int32_t>(source.size());
    member.StoredSize = static_cast<std::int32_t>(stored.size());
    WriteMemberHeader(dest, member);
    dest += stored;
    ratio_ = source.empty() ? 100 : CompressionRatio(stored.size(), source.size());
}

std::uint32_t TArchive::CompressStream(std::string& dest, std::string_view source, TArchiveMethod method,
                                       std::string& id)
{
    const auto start = Clock::now();
    std::uint32_t checksum = 0;
    if (method != amCustom) {
        checksum = Process(dest, source, cmCompress, method, Key, source.size());
    } else if (OnCompress) {
        std::size_t outputSize = 0;
        OnCompress(dest, source, id, outputSize, checksum);
        dest.resize(outputSize);
    }
    duration_ = Since(start);
    return checksum + static_cast<std::uint32_t>(Key);
}

std::vector<TCompressedFileInfo> TArchive::ListArchive(const std::filesystem::path& fileName) const
{
    return ScanArchive(ReadFile(fileName));
}

std::vector<TCompressedFileInfo> TArchive::ScanArchive(std::string_view archive) const
{
    std::vector<TCompressedFileInfo> members;
    if (archive.size() < kArchiveHeaderSize + kMemberRecordSize)
        return members;
    ReadArchiveHeader(archive);
    for (std::size_t offset = kArchiveHeaderSize; offset < archive.size();) {
        std::string_view rest = archive.substr(offset);
        std::optional<TCompressedFileInfo> member = ReadMemberHeader(rest);
        if (!member)
            break;
        member->Offset = offset;
        offset = member->DataOffset() + member->StoredSize;
        members.push_back(std::move(*member));
    }
    return members;
}

void TArchive::ExtractStreamMember(const std::filesystem::path& fileName, std::string& dest,
                                   std::string_view memberName)
{
    const std::string archive = ReadFile(fileName);
    const TArchiveHeader header = ReadArchiveHeader(archive);
    std::size_t done = 0;
    for (const TCompressedFileInfo& member : ScanArchive(archive)) {
        if (done >= header.TotalSize)
            break;
        if (SameText(member.Name, memberName))
            ExpandMember(dest, archive, member);
        done += member.UnpackedSize;
    }
}

void TArchive::ExpandMember(std::string& dest, std::string_view archive, const TCompressedFileInfo& member)
{
    if (member.Locked() && Key == 0)
        throw EInvalidKey();
    CheckMethod(member.MethodIndex);
    CheckUnpackedSize(member);
    if (member.DataOffset() + member.StoredSize > archive.size())
        throw EBadChecksum();

    const auto start = Clock::now();
    const std::uint32_t sum = ExpandStream(dest, archive, member);
    duration_ = Since(start);

    if (sum == member.Checksum || (member.Checksum == 0 && member.MethodIndex == amStored))
        return;
    if (!member.Locked())
        throw EBadChecksum();
    if (sum + static_cast<std::uint32_t>(Key) != member.Checksum)
        throw EInvalidKey();
}

std::uint32_t TArchive::ExpandStream(std::string& dest, std::string_view archive,
                                     const TCompressedFileInfo& member)
{
    const std::string_view stored = archive.substr(member.DataOffset(), member.StoredSize);
    if (member.MethodIndex == amCustom) {
        std::uint32_t sum = 0;
        const std::size_t before = dest.size();
        if (OnExpand)
            OnExpand(dest, stored, member.UnpackedSize, ReadArchiveHeader(archive).MethodId, sum);
        const auto claimed = static_cast<std::size_t>(member.UnpackedSize);
        if (dest.size() - before > claimed)
            throw EBadChecksum(claimed);
        return sum;
    }
    // A locked member that its method finds malformed was most likely read with another key.
    try {
        const std::int32_t key = member.LockFlag == kLockedWithKey ? Key : 0;
        return Process(dest, stored, cmExpand, member.MethodIndex, key, member.UnpackedSize);
    } catch (const ELZHBadDecodeTable&) {
        if (member.Locked())
            throw EInvalidKey();
        throw;
    } catch (const EBadChecksum&) {
        if (member.Locked())
            throw EInvalidKey();
        throw;
    }
}

std::uint32_t TArchive::Process(std::string& dest, std::string_view source, TArchiveProcessMode mode,
                                TArchiveMethod method, std::int32_t key, std::size_t unpackedSize) const
{
    if (!ReportProgress(OnShowProgress, 0))
        return 0;
    TArchiveWorkArea pump(dest, source, mode, key, OnShowProgress, unpackedSize);
    RunMethod(pump, mode, method, unpackedSize);
    ReportProgress(OnShowProgress, 100);
    return pump.PlainSum();
}

} // namespace pelmora
