#include "storage/ConstantsZirozuzovez.h"
#include "storage/archive/BitStream.h"
#include "storage/archive/compress.h"
#include "support/DiskFault.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <numeric>

namespace pelmora::test {

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// -lh5- blocks whose three tables have a single symbol each, so that a token takes no bits: each block
/// of a few bytes expands to 65535 of the longest matches, 16 MiB.
std::string EndlessMatches(int blocks)
{
    std::string stream;
    TArchiveWorkArea pump(stream, "", cmExpand, 0, {});
    TBitWriter bits(pump);
    for (int block = 0; block < blocks; ++block) {
        bits.Write(0xFFFF, 16);
        bits.Write(0, 5), bits.Write(0, 5);   // the lengths' code: none but length 0
        bits.Write(0, 9), bits.Write(509, 9); // the symbols: none but a match of 256
        bits.Write(0, 4), bits.Write(0, 4);   // the positions: none but the nearest
    }
    bits.Flush();
    return stream;
}

/// An archive of one member "iaf" with these stored bytes, which claims what it is told. With a key the
/// member is locked and its bytes are XOR-ed as the archive does.
std::string ArchiveClaiming(TArchiveMethod method, std::uint32_t unpackedSize, std::string stored,
                            std::int32_t key = 0)
{
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<char>(stored[i] ^ static_cast<std::uint32_t>(key) >> 8 * (i % 4));
    const std::int32_t lockFlag = key != 0 ? kLockedWithKey : 0;
    std::string bytes =
        EncodeArchiveHeader({.MethodId = "LH5", .TotalSize = unpackedSize, .LockFlag = lockFlag});
    WriteMemberHeader(bytes, {.Name = "iaf",
                              .UnpackedSize = static_cast<std::int32_t>(unpackedSize),
                              .StoredSize = static_cast<std::int32_t>(stored.size()),
                              .MethodIndex = method,
                              .LockFlag = lockFlag});
    return bytes + stored;
}

} // namespace

class Archive : public testing::Test {
protected:
    std::string Extract(std::string_view name = "m")
    {
        std::string text;
        archive.ExtractStreamMember(path, text, name);
        return text;
    }

    void Patch(std::size_t offset, std::string_view bytes)
    {
        WriteBytes(path, ReadBytes(path).replace(offset, bytes.size(), bytes));
    }

    static constexpr std::size_t kRecord = kArchiveHeaderSize;
    const std::string text = std::string(200, 'a') + "The end, the end, the very end.";
    TempFolder folder;
    std::filesystem::path path = folder / "archive";
    TArchive archive;
};

TEST_F(Archive, IsLaidOutByteForByte)
{
    archive.Key = 0x04030201;
    archive.AddStreamMember(path, "abcde", amLh5, "iaf");
    const std::string header = "QALD\x1ALH5"
                               "\5\0\0\0"
                               "\1"
                               "\0\0\0\0"
                               "\2\0\0\0"s;
    const std::string dateAndAttributes(6, '\0');
    const std::string sizes = "\5\0\0\0\5\0\0\0"s;
    const std::string storedWithChecksumAndLock = "\0\xF0\3\3\4\2\0\0\0"s;
    EXPECT_EQ(ReadBytes(path),
              header + "\3\0"s + dateAndAttributes + sizes + storedWithChecksumAndLock + "iaf" + "````d");
    EXPECT_EQ(archive.Ratio(), 100);
}

TEST_F(Archive, ListsAndExtractsSeveralMembers)
{
    WriteBytes(path, "too short");
    EXPECT_THAT(archive.ListArchive(path), ElementsAre());
    archive.AddStreamMember(path, text, amRle, "First");
    archive.AddStreamMember(path, "", amLh5, "empty");
    archive.AddStreamMember(path, text + text, amLzh, "last");

    const auto members = archive.ListArchive(path);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1].StoredSize, 0);
    EXPECT_EQ(members[2].MethodIndex, amLzh);
    EXPECT_EQ(archive.Ratio(), members[2].StoredSize * 100 / members[2].UnpackedSize);
    EXPECT_EQ(ReadBytes(path).substr(5, 3), "RLE");
    archive.Key = 9;
    EXPECT_EQ(Extract("FIRST"), text);
    EXPECT_EQ(Extract("last"), text + text);
    EXPECT_EQ(Extract("absent"), "");
}

TEST_F(Archive, AnyKeyButZeroLocks)
{
    for (const TArchiveMethod method : {amStored, amRle, amLzh, amLh5}) {
        for (const std::int32_t key : {0x4E2B91D7, -5}) {
            archive.Key = key;
            archive.CreateArchive(path, text, method, "m");
            EXPECT_TRUE(archive.ListArchive(path).at(0).Locked());
            EXPECT_EQ(Extract(), text);
            for (const std::int32_t wrongKey : {0, 12345}) {
                archive.Key = wrongKey;
                EXPECT_THROW(Extract(), EInvalidKey);
            }
        }
    }
}

TEST_F(Archive, NamesWhatIsWrongWithAFile)
{
    const std::string badChecksum = "Bad checksum during expansion -- data may be invalid";
    const std::string negativeSize = "Archive member is damaged: its record holds a negative length";
    const struct {
        TArchiveMethod Method;
        std::size_t Offset;
        std::string Bytes;
        std::string Error;
    } cases[] = {
        {amLh5, 0, "X", "Can't recognize compressed file header"},
        {amLh5, 5, "lh5", "Unrecognized compression method: \"lh5\" in header"},
        {amLh5, 12, "\2", "Archive type must be caMulti"},
        {amLh5, kRecord + 1, "\x80", negativeSize},
        {amLh5, kRecord + 15, "\x80", negativeSize},
        {amLh5, kRecord + 11, "\x80", negativeSize},
        {amLh5, kRecord + 15, "\x7F", badChecksum},
        {amLh5, kRecord + 16, "\5", "Unrecognized compression method: \"5\" in header"},
        {amLh5, kRecord + 17, "\0\0\0\0"s, badChecksum},
        {amStored, kRecord + 17, "\0\0\0\0"s, "no error"},
        // A few stored bytes claim far more than they hold.
        {amLh5, kRecord + 10, "\x10", "Bad decode table in archive!"},
        {amLzh, kRecord + 10, "\x10", "Bad decode table in archive!"},
    };
    for (const auto& damage : cases) {
        archive.CreateArchive(path, text, damage.Method, "m");
        Patch(damage.Offset, damage.Bytes);
        EXPECT_EQ(ErrorOf([&] { Extract(); }), damage.Error) << damage.Offset;
    }
}

TEST_F(Archive, RefusesAMemberThatClaimsMoreThanABookCanBe)
{
    bool expanded = false;
    archive.OnExpand = [&](auto&&...) { expanded = true; };
    archive.Key = kDefaultLockKey;
    // As it was found: a few kilobytes, locked, that claim two gigabytes.
    const std::string hostile = EndlessMatches(400);
    ASSERT_LT(hostile.size(), 3000u);
    const std::string tooLarge = "Archive member is too large: it claims 2147483647 bytes, where at most "
                                 "268435456 are allowed";
    for (const TArchiveMethod method : {amStored, amRle, amLzh, amCustom, amLh5}) {
        const std::string bytes = ArchiveClaiming(method, 0x7FFFFFFF, hostile, kDefaultLockKey);
        std::string text;
        EXPECT_EQ(ErrorOf([&] { archive.ExpandMember(text, bytes, archive.ScanArchive(bytes).at(0)); }),
                  tooLarge)
            << method;
        EXPECT_EQ(text.capacity(), std::string().capacity()) << "output was sized before the refusal";

        WriteBytes(path, ArchiveClaiming(method, kMaxUnpackedSize + 1, hostile, kDefaultLockKey));
        EXPECT_THROW(Extract("iaf"), EInvalidHeader) << method;
    }
    EXPECT_FALSE(expanded);

    // The bound itself is allowed: these few bytes then fail as what they are.
    WriteBytes(path, ArchiveClaiming(amRle, kMaxUnpackedSize, "abc"));
    EXPECT_THROW(Extract("iaf"), EBadChecksum);
}

TEST_F(Archive, StopsAStreamThatProducesMoreThanItClaims)
{
    const std::string run(1000, 'x');
    for (const TArchiveMethod method : {amStored, amRle, amLzh, amLh5}) {
        for (const std::int32_t key : {0, kDefaultLockKey}) {
            archive.Key = key;
            archive.CreateArchive(path, run, method, "m");
            Patch(kRecord + 8, "\xF4\x01"s); // claims 500 bytes
            std::string text;
            const std::string error = ErrorOf([&] { archive.ExtractStreamMember(path, text, "m"); });
            EXPECT_EQ(error, key == 0 ? "Archive member is damaged: it expands to more than its 500 bytes"
                                      : "File locked -- valid key required")
                << method;
            EXPECT_LE(text.size(), 500u) << method;
        }
    }

    archive.Key = 0;
    const std::size_t claimed = 1 << 20;
    const std::string hostile = ArchiveClaiming(amLh5, claimed, EndlessMatches(400));
    std::string text;
    EXPECT_THROW(archive.ExpandMember(text, hostile, archive.ScanArchive(hostile).at(0)), EBadChecksum);
    EXPECT_EQ(text.size(), claimed);
    EXPECT_LE(text.capacity(), 2 * claimed);

    archive.OnExpand = [](std::string& dest, std::string_view source, auto...) {
        dest.append(source).append(source);
    };
    WriteBytes(path, ArchiveClaiming(amCustom, 3, "abc"));
    EXPECT_EQ(ErrorOf([&] { Extract("iaf"); }),
              "Archive member is damaged: it expands to more than its 3 bytes");
}

TEST_F(Archive, WritesNoMemberThatCouldNotBeExpandedAgain)
{
    const std::string tooLarge(kMaxUnpackedSize + 1, 'x');
    EXPECT_EQ(ErrorOf([&] { archive.CreateArchive(path, tooLarge, amLh5, "m"); }),
              "The data or its name is too long for an archive");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Archive, TheCustomMethodWorksThroughEvents)
{
    const auto reverse = [](std::string& dest, std::string_view source, std::uint32_t& checksum) {
        dest.append(source.rbegin(), source.rend());
        checksum = std::accumulate(source.begin(), source.end(), 0u);
    };
    archive.Key = 3;
    archive.OnCompress = [&](auto& dest, auto source, auto& id, auto& outputSize, auto& checksum) {
        reverse(dest, source, checksum);
        id = "REV";
        outputSize = source.size();
    };
    archive.OnExpand = [&](auto& dest, auto source, auto, auto&, auto& checksum) {
        reverse(dest, source, checksum);
    };
    archive.AddStreamMember(path, "abc", amCustom, "m");
    EXPECT_TRUE(ReadBytes(path).ends_with("cba"));
    EXPECT_THROW(Extract(), EUnrecognizedCompressionMethod);

    archive.OnRecognize = [](const std::string& id, bool& recognized) { recognized = id == "REV"; };
    EXPECT_EQ(Extract(), "abc");
}

TEST_F(Archive, ReportsProgressAndCanBeCancelled)
{
    std::vector<int> reports;
    archive.OnShowProgress = [&](int& done) { reports.push_back(done); };
    archive.AddStreamMember(path, std::string(20000, 'x'), amStored, "m");
    EXPECT_THAT(reports, ElementsAre(0, 40, 81, 100, 100));

    archive.OnShowProgress = [](int& done) { done = done > 50 ? -1 : done; };
    std::string part;
    EXPECT_THROW(archive.ExtractStreamMember(path, part, "m"), EBadChecksum);
    EXPECT_EQ(part.size(), 8192u);
}

TEST_F(Archive, AFullDiskLeavesTheOldArchive)
{
    archive.AddStreamMember(path, text, amLh5, "m");
    const std::string before = ReadBytes(path);
    const DiskFault fault(1);
    EXPECT_THROW(archive.AddStreamMember(path, text, amLh5, "more"), EInsufficientDiskSpace);
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace pelmora::test
