#include "storage/archive/ArchiveFormat.h"

#include "storage/archive/ArchiveErrors.h"

namespace pelmora {

namespace {

constexpr std::uint8_t kMultiMemberType = 1;
constexpr std::size_t kMethodIdSize = 3;

std::string_view TakeBytes(std::string_view& bytes, std::size_t count)
{
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

template <typename Integer>
Integer Take(std::string_view& bytes)
{
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : TakeBytes(bytes, sizeof(Integer))) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<Integer>(value);
}

template <typename Integer>
void Put(std::string& dest, Integer value)
{
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        dest += static_cast<char>(static_cast<std::uint32_t>(value) >> 8 * i);
}

} // namespace

std::string EncodeArchiveHeader(const TArchiveHeader& header)
{
    std::string bytes = std::string(kArchiveMagic) + header.MethodId;
    bytes.resize(kArchiveMagic.size() + kMethodIdSize, ' ');
    Put(bytes, header.TotalSize);
    Put(bytes, kMultiMemberType);
    Put(bytes, std::int32_t{0});
    Put(bytes, header.LockFlag);
    return bytes;
}

TArchiveHeader DecodeArchiveHeader(std::string_view& bytes)
{
    if (TakeBytes(bytes, kArchiveMagic.size()) != kArchiveMagic)
        throw EInvalidHeader();
    TArchiveHeader header;
    header.MethodId = TakeBytes(bytes, kMethodIdSize);
    header.TotalSize = Take<std::uint32_t>(bytes);
    if (Take<std::uint8_t>(bytes) != kMultiMemberType)
        throw EInvalidHeaderArchiveType();
    Take<std::int32_t>(bytes);
    header.LockFlag = Take<std::int32_t>(bytes);
    return header;
}

void WriteMemberHeader(std::string& dest, const TCompressedFileInfo& member)
{
    Put(dest, static_cast<std::int16_t>(member.Name.size()));
    Put(dest, member.Date);
    Put(dest, member.Attributes);
    Put(dest, member.UnpackedSize);
    Put(dest, member.StoredSize);
    Put(dest, member.MethodIndex);
    Put(dest, member.Checksum);
    Put(dest, member.LockFlag);
    dest += member.Name;
}

std::optional<TCompressedFileInfo> ReadMemberHeader(std::string_view& bytes)
{
    if (bytes.size() < kMemberRecordSize)
        return std::nullopt;
    TCompressedFileInfo member;
    const auto nameLength = Take<std::int16_t>(bytes);
    member.Date = Take<std::int32_t>(bytes);
    member.Attributes = Take<std::uint16_t>(bytes);
    member.UnpackedSize = Take<std::int32_t>(bytes);
    member.StoredSize = Take<std::int32_t>(bytes);
    member.MethodIndex = Take<TArchiveMethod>(bytes);
    member.Checksum = Take<std::uint32_t>(bytes);
    member.LockFlag = Take<std::int32_t>(bytes);
    if (nameLength < 0 || member.UnpackedSize < 0 || member.StoredSize < 0)
        throw EInvalidHeader("Archive member is damaged: its record holds a negative length");
    if (std::ssize(bytes) < nameLength)
        return std::nullopt;
    member.Name = TakeBytes(bytes, nameLength);
    return member;
}

} // namespace pelmora
