#include "storage/archive/PrefixCode.h"

#include <algorithm>
#include <queue>

namespace pelmora {

namespace {

constexpr unsigned kCodeSpace = 1u << kMaxCodeLength;

/// The depth of each symbol in a Huffman tree, however deep.
TCodeLengths TreeDepths(const std::vector<unsigned>& frequencies)
{
    using TSubtree = std::pair<unsigned, std::size_t>;
    std::priority_queue<TSubtree, std::vector<TSubtree>, std::greater<>> lightestFirst;
    for (std::size_t symbol = 0; symbol < frequencies.size(); ++symbol) {
        if (frequencies[symbol] > 0)
            lightestFirst.emplace(frequencies[symbol], symbol);
    }

    // Nodes follow the symbols, each after its children; 0 is no parent.
    std::vector<std::size_t> parents(frequencies.size());
    while (lightestFirst.size() > 1) {
        unsigned weight = 0;
        for (int child = 0; child < 2; ++child) {
            weight += lightestFirst.top().first;
            parents[lightestFirst.top().second] = parents.size();
            lightestFirst.pop();
        }
        lightestFirst.emplace(weight, parents.size());
        parents.push_back(0);
    }

    TCodeLengths depths(parents.size());
    for (std::size_t node = parents.size(); node-- > 0;)
        depths[node] = parents[node] ? depths[parents[node]] + 1 : 0;
    depths.resize(frequencies.size());
    return depths;
}

} // namespace

TCodeLengths HuffmanLengths(std::vector<unsigned> frequencies)
{
    for (;;) {
        TCodeLengths lengths = TreeDepths(frequencies);
        if (std::ranges::max(lengths) <= kMaxCodeLength)
            return lengths;
        // Frequencies that differ less make a flatter tree.
        for (unsigned& frequency : frequencies)
            frequency = (frequency + 1) / 2;
    }
}

TPrefixEncoder::TPrefixEncoder(TCodeLengths lengths) : lengths_(std::move(lengths)), codes_(lengths_.size())
{
    unsigned code = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length, code *= 2) {
        for (std::size_t symbol = 0; symbol < lengths_.size(); ++symbol) {
            if (lengths_[symbol] == length)
                codes_[symbol] = code++;
        }
    }
}

TPrefixDecoder::TPrefixDecoder(const TCodeLengths& lengths)
{
    unsigned used = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
        for (int symbol = 0; symbol < std::ssize(lengths); ++symbol) {
            if (lengths[symbol] == length) {
                symbols_.push_back(symbol);
                used += kCodeSpace >> length;
            }
        }
        codesEnd_[length] = used;
        symbolsEnd_[length] = static_cast<unsigned>(symbols_.size());
    }
    if (used != kCodeSpace)
        throw ELZHBadDecodeTable();
}

TPrefixDecoder::TPrefixDecoder(int onlySymbol) : symbols_{onlySymbol}, codesEnd_{kCodeSpace}, symbolsEnd_{1}
{
}

int TPrefixDecoder::Read(TBitReader& bits) const
{
    const unsigned ahead = bits.Peek(kMaxCodeLength);
    int length = 0;
    while (ahead >= codesEnd_[length])
        ++length;
    bits.Read(length);
    const unsigned fromLast = (codesEnd_[length] - 1 - ahead) >> (kMaxCodeLength - length);
    return symbols_[symbolsEnd_[length] - 1 - fromLast];
}

} // namespace pelmora
