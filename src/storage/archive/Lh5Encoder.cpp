#include "storage/archive/Methods.h"

#include "storage/archive/Lh5Format.h"
#include "storage/archive/PrefixCode.h"

#include <algorithm>
#include <bit>
#include <span>

namespace pelmora {

using namespace lh5;

namespace {

constexpr std::size_t kTokensPerBlock = 16384;

using TFrequencies = std::vector<unsigned>;

/// One symbol of the length alphabet, with the plain bits that follow it.
struct TSpelledLength {
    int Code;
    int Extra = 0;
    int ExtraBits = 0;
};

/// The lengths that a table lists: all but the zeros at the end.
std::span<const int> Listed(const TCodeLengths& lengths)
{
    std::size_t count = lengths.size();
    while (count > 0 && lengths[count - 1] == 0)
        --count;
    return {lengths.data(), count};
}

int CountZeros(std::span<const int> lengths)
{
    return static_cast<int>(std::ranges::find_if(lengths, [](int length) { return length > 0; }) -
                            lengths.begin());
}

void WriteTableStart(TBitWriter& bits, TAlphabet alphabet, const TFrequencies& frequencies, std::size_t count)
{
    bits.Write(static_cast<unsigned>(count), alphabet.CountBits);
    if (count == 0)
        bits.Write(static_cast<unsigned>(std::ranges::max_element(frequencies) - frequencies.begin()),
                   alphabet.CountBits);
}

TPrefixEncoder WriteSmallTable(TBitWriter& bits, TAlphabet alphabet, const TFrequencies& frequencies)
{
    const TCodeLengths lengths = HuffmanLengths(frequencies);
    const std::span<const int> listed = Listed(lengths);
    WriteTableStart(bits, alphabet, frequencies, listed.size());
    for (int next = 0; next < std::ssize(listed);) {
        const int length = listed[next++];
        bits.Write(std::min(length, kFirstLongLength), kShortLengthBits);
        if (length >= kFirstLongLength)
            bits.Write(~1u, length - kFirstLongLength + 1);
        if (next == alphabet.SkipAfter) {
            const int skipped = std::min(CountZeros(listed.subspan(next)), (1 << kSkipBits) - 1);
            bits.Write(skipped, kSkipBits);
            next += skipped;
        }
    }
    return TPrefixEncoder(lengths);
}

std::vector<TSpelledLength> SpellLengths(std::span<const int> lengths)
{
    std::vector<TSpelledLength> spelled;
    while (!lengths.empty()) {
        int taken = 1;
        if (const int zeros = CountZeros(lengths); zeros == 0) {
            spelled.push_back({lengths.front() + kZeroRunKinds - 1});
        } else {
            int kind = kZeroRunKinds - 1;
            while (kZeroRuns[kind].Shortest > zeros)
                --kind;
            const auto [shortest, extraBits] = kZeroRuns[kind];
            taken = std::min(zeros, shortest + (1 << extraBits) - 1);
            spelled.push_back({kind, taken - shortest, extraBits});
        }
        lengths = lengths.subspan(taken);
    }
    return spelled;
}

TPrefixEncoder WriteSymbolTable(TBitWriter& bits, const TFrequencies& frequencies)
{
    const TCodeLengths lengths = HuffmanLengths(frequencies);
    const std::vector<TSpelledLength> spelled = SpellLengths(Listed(lengths));
    TFrequencies codeFrequencies(kLengthAlphabet.Size);
    for (const TSpelledLength& length : spelled)
        ++codeFrequencies[length.Code];

    const TPrefixEncoder spelling = WriteSmallTable(bits, kLengthAlphabet, codeFrequencies);
    WriteTableStart(bits, kSymbolAlphabet, frequencies, Listed(lengths).size());
    for (const TSpelledLength& length : spelled) {
        spelling.Write(bits, length.Code);
        bits.Write(length.Extra, length.ExtraBits);
    }
    return TPrefixEncoder(lengths);
}

void WriteBlock(TBitWriter& bits, const std::vector<TToken>& tokens)
{
    TFrequencies symbolFrequencies(kSymbolAlphabet.Size);
    TFrequencies widthFrequencies(kPositionAlphabet.Size);
    for (const TToken& token : tokens) {
        ++symbolFrequencies[token.Symbol];
        if (token.IsMatch())
            ++widthFrequencies[std::bit_width(token.Position)];
    }
    // The code of an only symbol would take no bits, and some decoders refuse a stream that ends in such.
    if (const int first = tokens.front().Symbol; symbolFrequencies[first] == tokens.size())
        symbolFrequencies[first ^ 1] = 1;

    bits.Write(static_cast<unsigned>(tokens.size()), kTokenCountBits);
    const TPrefixEncoder symbols = WriteSymbolTable(bits, symbolFrequencies);
    const TPrefixEncoder widths = WriteSmallTable(bits, kPositionAlphabet, widthFrequencies);
    for (const TToken& token : tokens) {
        symbols.Write(bits, token.Symbol);
        if (token.IsMatch()) {
            const auto width = static_cast<int>(std::bit_width(token.Position));
            widths.Write(bits, width);
            bits.Write(token.Position, std::max(width - 1, 0));
        }
    }
}

} // namespace

void EncodeLh5(TArchiveWorkArea& pump)
{
    TMatchFinder finder(pump.ReadSource(), kWindowSize, kMaxMatch);
    TBitWriter bits(pump);
    std::vector<TToken> tokens;
    while (!finder.AtEnd()) {
        tokens.clear();
        while (!finder.AtEnd() && tokens.size() < kTokensPerBlock)
            tokens.push_back(finder.Next());
        WriteBlock(bits, tokens);
    }
    bits.Flush();
}

} // namespace pelmora
