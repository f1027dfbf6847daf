#include "storage/archive/Methods.h"

#include "storage/archive/Lh5Format.h"
#include "storage/archive/PrefixCode.h"

namespace pelmora {

using namespace lh5;

namespace {

void Require(bool wellFormed)
{
    if (!wellFormed)
        throw ELZHBadDecodeTable();
}

/// `readLengths` appends the table's next length, or several.
template <typename ReadLengths>
TPrefixDecoder ReadTable(TBitReader& bits, TAlphabet alphabet, ReadLengths readLengths)
{
    const unsigned count = bits.Read(alphabet.CountBits);
    if (count == 0) {
        const auto onlySymbol = static_cast<int>(bits.Read(alphabet.CountBits));
        Require(onlySymbol < alphabet.Size);
        return TPrefixDecoder(onlySymbol);
    }
    TCodeLengths lengths;
    while (lengths.size() < count)
        readLengths(lengths);
    Require(std::ssize(lengths) <= alphabet.Size);
    return TPrefixDecoder(lengths);
}

TPrefixDecoder ReadSmallTable(TBitReader& bits, TAlphabet alphabet)
{
    return ReadTable(bits, alphabet, [&](TCodeLengths& lengths) {
        auto length = static_cast<int>(bits.Read(kShortLengthBits));
        while (length >= kFirstLongLength && bits.Read(1))
            Require(++length <= kMaxCodeLength);
        lengths.push_back(length);
        if (std::ssize(lengths) == alphabet.SkipAfter)
            lengths.resize(lengths.size() + bits.Read(kSkipBits));
    });
}

TPrefixDecoder ReadSymbolTable(TBitReader& bits)
{
    const TPrefixDecoder spelling = ReadSmallTable(bits, kLengthAlphabet);
    return ReadTable(bits, kSymbolAlphabet, [&](TCodeLengths& lengths) {
        const int code = spelling.Read(bits);
        if (code < kZeroRunKinds)
            lengths.resize(lengths.size() + kZeroRuns[code].Shortest + bits.Read(kZeroRuns[code].ExtraBits));
        else
            lengths.push_back(code - kZeroRunKinds + 1);
    });
}

unsigned ReadPosition(TBitReader& bits, const TPrefixDecoder& widths)
{
    const int width = widths.Read(bits);
    return width == 0 ? 0 : 1u << (width - 1) | bits.Read(width - 1);
}

} // namespace

void DecodeLh5(TArchiveWorkArea& pump, std::size_t unpackedSize)
{
    TBitReader bits(pump);
    TTokenExpander text(pump, kWindowSize, kWindowSize);
    while (pump.BytesWritten() < unpackedSize) {
        unsigned tokensLeft = bits.Read(kTokenCountBits);
        Require(tokensLeft > 0);
        const TPrefixDecoder symbols = ReadSymbolTable(bits);
        const TPrefixDecoder widths = ReadSmallTable(bits, kPositionAlphabet);
        for (; tokensLeft > 0 && pump.BytesWritten() < unpackedSize; --tokensLeft) {
            TToken token{symbols.Read(bits)};
            if (token.IsMatch())
                token.Position = ReadPosition(bits, widths);
            text.Write(token);
        }
    }
}

} // namespace pelmora
