#include "storage/archive/Methods.h"
#include "storage/archive/PrefixCode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

namespace pelmora::test {

using namespace std::string_literals;

namespace {

using Encoder = void(TArchiveWorkArea&);
using Decoder = void(TArchiveWorkArea&, std::size_t);

void DecodeRleOfAnySize(TArchiveWorkArea& pump, std::size_t)
{
    DecodeRle(pump);
}

constexpr std::pair<Encoder*, Decoder*> kMethods[] = {
    {EncodeRle, DecodeRleOfAnySize}, {EncodeLzh, DecodeLzh}, {EncodeLh5, DecodeLh5}};

/// Runs as an expansion does, where no budget limits the output.
std::string Encode(Encoder* encoder, std::string_view text)
{
    std::string stream;
    TArchiveWorkArea pump(stream, text, cmExpand, 0, {});
    encoder(pump);
    return stream;
}

std::string Decode(Decoder* decoder, std::string_view stream, std::size_t size)
{
    std::string text;
    TArchiveWorkArea pump(text, stream, cmExpand, 0, {});
    decoder(pump, size);
    return text;
}

std::string Noise(std::size_t size, unsigned alphabet)
{
    std::mt19937 random(alphabet);
    std::string noise;
    while (noise.size() < size)
        noise += static_cast<char>(random() % alphabet * (256 / alphabet));
    return noise;
}

/// Between them: tables of one symbol, equal code lengths, every kind of zero run, the longest and the
/// farthest matches, several blocks, and enough symbols for an adaptive code to be rebuilt.
std::vector<std::string> Samples()
{
    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    return {"a",
            "ab",
            "\0\x14\x28\x2B\x2F\x42"s,
            everyByte,
            std::string(70000, 'z'),
            Noise(4096, 256) + Noise(4096, 256),
            Noise(8192, 256) + Noise(8193, 256) + Noise(8192, 256),
            Noise(70000, 64),
            Noise(90000, 3)};
}

std::string LittleEndian(std::size_t value, int size)
{
    std::string bytes;
    for (; size > 0; --size, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string InLhaArchive(const std::string& stream, const std::string& text)
{
    unsigned crc = 0;
    for (const unsigned char byte : text) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xA001 : 0);
    }
    const std::string timeModeLevelAndName = "\0\0\x21\x28\x20\0\1x"s;
    const std::string header = "-lh5-" + LittleEndian(stream.size(), 4) + LittleEndian(text.size(), 4) +
                               timeModeLevelAndName + LittleEndian(crc, 2);
    const unsigned headerSum = std::accumulate(header.begin(), header.end(), 0u);
    return LittleEndian(header.size(), 1) + LittleEndian(headerSum, 1) + header + stream + '\0';
}

/// From "0" and "1"; blanks are for the reader.
std::string FromBits(std::string_view bits)
{
    std::string bytes;
    TArchiveWorkArea pump(bytes, "", cmExpand, 0, {});
    TBitWriter writer(pump);
    for (const char bit : bits)
        writer.Write(bit == '1', bit == ' ' ? 0 : 1);
    writer.Flush();
    return bytes;
}

} // namespace

TEST(Methods, GiveBackWhatTheyWereGiven)
{
    for (const auto& [encoder, decoder] : kMethods) {
        EXPECT_EQ(Encode(encoder, ""), "");
        for (const std::string& text : Samples())
            EXPECT_TRUE(Decode(decoder, Encode(encoder, text), text.size()) == text) << text.size();
    }
}

TEST(Methods, SurviveAnyChangedByte)
{
    const std::string text = Noise(300, 4);
    for (const auto& [encoder, decoder] : kMethods) {
        const std::string stream = Encode(encoder, text);
        for (std::size_t bit = 0; bit < 8 * stream.size(); ++bit) {
            std::string damaged = stream;
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
            try {
                EXPECT_LE(Decode(decoder, damaged, text.size()).size(), text.size() + 256);
            } catch (const ELZHBadDecodeTable&) {
            }
        }
    }
}

TEST(Rle, MarksRunsFromTheirSecondByte)
{
    const std::pair<std::string, std::string> cases[] = {{"aaaaa", "a\x94\5"},
                                                         {"aab", "aab"},
                                                         {"\0\0"s, "\0\0"s},
                                                         {"\x94\x94\x94", "\x94\0\x94\0\x94\0"s},
                                                         {std::string(300, 'x'), "x\x94\xFFx\x94\x2D"}};
    for (const auto& [text, stream] : cases) {
        EXPECT_EQ(Encode(EncodeRle, text), stream);
        EXPECT_EQ(Decode(DecodeRleOfAnySize, stream, 0), text);
    }
}

TEST(Lzh, ReadsAStoredStream)
{
    EXPECT_EQ(Decode(DecodeLzh,
                     "\x00\xFD\xEB\x3D\xDF\x1C\x3C\x4F\xF5\xFF\xD5\xEC\x5B\xF1\xC0\xCD\xC4\x68\x36\xE8\x12"s,
                     28),
              "to be or not to be, or to be");
}

TEST(Lzh, BlanksOnlyTheTextBeforeTheStart)
{
    // A match of 3 at each end of the ring before any text: the first holds blanks, the last still zeros.
    EXPECT_EQ(Decode(DecodeLzh, FromBits("10001100 000 000000"), 3), "   ");
    EXPECT_EQ(Decode(DecodeLzh, FromBits("10001100 11111111 111111"), 3), "\0\0\0"s);
}

TEST(Lh5, AnotherDecoderExpandsOurStreams)
{
    const TempFolder folder;
    const std::string command = "cd '" + folder.Path().string() + "' && bsdtar -xOf in.lzh > out";
    for (const std::string& text : Samples()) {
        WriteBytes(folder / "in.lzh", InLhaArchive(Encode(EncodeLh5, text), text));
        ASSERT_EQ(std::system(command.c_str()), 0) << "bsdtar (libarchive-tools) failed on " << text.size();
        EXPECT_TRUE(ReadBytes(folder / "out") == text) << text.size();
    }
}

TEST(Lh5, AMatchMayReachBeforeTheStartAndPastTheEnd)
{
    // One token: the only symbol is a match of 5, the only position is 0.
    const std::string stream = FromBits("0000000000000001 00000 00000 000000000 100000010 0000 0000");
    EXPECT_EQ(Decode(DecodeLh5, stream, 2), "     ");
}

TEST(Lh5, RefusesMalformedTables)
{
    const char* const tables[] = {
        "00000 10011",                               // an only length code beyond its alphabet
        "00000 00000 000000000 111111110",           // an only symbol beyond its alphabet
        "00000 00000 000000000 100000000 0000 1110", // an only position beyond its alphabet
        "00001 001",                                 // an incomplete code
        "00011 001 001 001 00",                      // an overfull code
        "00001 111 1111111111",                      // a length above 16
        "00000 00010 000000001 111111111",           // a run of zeros beyond the alphabet
    };
    for (const char* table : tables)
        EXPECT_THROW(Decode(DecodeLh5, FromBits("0000000000000001"s + table), 1), ELZHBadDecodeTable)
            << table;
}

TEST(HuffmanLengths, StayWithinSixteenBitsAndMakeACompleteCode)
{
    std::vector<unsigned> fibonacci{1, 1};
    while (fibonacci.size() < 24)
        fibonacci.push_back(fibonacci.back() + fibonacci[fibonacci.size() - 2]);
    const TCodeLengths lengths = HuffmanLengths(fibonacci);
    EXPECT_EQ(std::ranges::count_if(lengths, [](int length) { return length < 1 || length > 16; }), 0);
    EXPECT_NO_THROW(TPrefixDecoder{lengths});
}

} // namespace pelmora::test
