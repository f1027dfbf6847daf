#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The layout of an archive file: a header, then for each member a record, its name and its stored bytes.
/// The readers take what they read off the front of `bytes`. All integers are little-endian.
namespace pelmora {

inline constexpr std::string_view kArchiveMagic = "QALD\x1A";
inline constexpr std::size_t kArchiveHeaderSize = 21;
inline constexpr std::size_t kMemberRecordSize = 25;
/// The lock flag of what was written with a key.
inline constexpr std::int32_t kLockedWithKey = 2;
/// The most that a member may expand to, and so the largest text that may be stored: far more than any
/// address book, and little enough to hold in memory. A few bytes of a member can claim gigabytes.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{256} << 20;

enum TArchiveMethod : std::uint8_t { amStored, amRle, amLzh, amCustom, amLh5 };

inline constexpr std::array<std::string_view, 5> kMethodIds{"NON", "RLE", "LZH", "CUS", "LH5"};

struct TArchiveHeader {
    /// Of the method that was asked for when the archive was made.
    std::string MethodId;
    /// The sum of the members' unpacked sizes.
    std::uint32_t TotalSize = 0;
    std::int32_t LockFlag = 0;
};

/// What an archive tells about one member.
struct TCompressedFileInfo {
    std::string Name;
    std::int32_t Date = 0;
    std::uint16_t Attributes = 0;
    std::int32_t UnpackedSize = 0;
    std::int32_t StoredSize = 0;
    /// The method that was really used.
    TArchiveMethod MethodIndex = amStored;
    /// The sum of the unpacked bytes, plus the key.
    std::uint32_t Checksum = 0;
    std::int32_t LockFlag = 0;
    /// Of the member's record in the file.
    std::size_t Offset = 0;

    bool Locked() const { return LockFlag > 0; }
    std::size_t DataOffset() const { return Offset + kMemberRecordSize + Name.size(); }
};

std::string EncodeArchiveHeader(const TArchiveHeader& header);
/// Needs a header's worth of bytes. Throws for a wrong magic or archive type.
TArchiveHeader DecodeArchiveHeader(std::string_view& bytes);

void WriteMemberHeader(std::string& dest, const TCompressedFileInfo& member);
/// Nothing when no whole record and name are left. Throws EInvalidHeader for a negative size.
std::optional<TCompressedFileInfo> ReadMemberHeader(std::string_view& bytes);

} // namespace pelmora
