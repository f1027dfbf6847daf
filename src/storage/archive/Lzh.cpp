#include "storage/archive/Methods.h"

#include "storage/archive/PrefixCode.h"
#include "storage/archive/SlidingWindow.h"

#include <algorithm>
#include <bitset>

namespace pelmora {

namespace {

constexpr int kWindowSize = 4096;
constexpr int kMaxMatch = 60;
constexpr int kSymbols = kLiteralSymbols + kMaxMatch - kMinMatch + 1;
/// The lower bits of a position go plain, the upper under a fixed code.
constexpr int kPlainPositionBits = 6;

TCodeLengths PositionCodeLengths()
{
    constexpr std::pair<int, int> kLengthAndCount[] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
    TCodeLengths lengths;
    for (const auto& [length, count] : kLengthAndCount)
        lengths.insert(lengths.end(), count, length);
    return lengths;
}

/// A Huffman code that both sides adapt after every symbol. The nodes stand in the order of their weights,
/// with the root last and siblings side by side; a node's index, even or odd, is its bit.
class TAdaptiveCode {
public:
    TAdaptiveCode()
    {
        for (int symbol = 0; symbol < kSymbols; ++symbol)
            nodes_.push_back({1, kNodes + symbol});
        JoinLeaves();
    }

    void Write(TBitWriter& bits, int symbol)
    {
        std::bitset<kSymbols> path;
        int depth = 0;
        for (int node = parents_[kNodes + symbol]; node != kRoot; node = parents_[node])
            path[depth++] = node % 2;
        while (depth > 0)
            bits.Write(path[--depth], 1);
        Count(symbol);
    }

    int Read(TBitReader& bits)
    {
        int child = nodes_[kRoot].Child;
        while (child < kNodes)
            child = nodes_[child + bits.Read(1)].Child;
        Count(child - kNodes);
        return child - kNodes;
    }

private:
    static constexpr int kNodes = 2 * kSymbols - 1;
    static constexpr int kRoot = kNodes - 1;
    static constexpr int kMaxWeight = 0x8000;

    struct TNode {
        int Weight;
        /// The first of two children, or for a leaf kNodes plus its symbol.
        int Child;
    };

    void Count(int symbol)
    {
        if (nodes_[kRoot].Weight == kMaxWeight)
            HalveWeights();
        for (int node = parents_[kNodes + symbol]; node != kRoot; node = parents_[node]) {
            const int weight = ++nodes_[node].Weight;
            int place = node;
            while (nodes_[place + 1].Weight < weight)
                ++place;
            std::swap(nodes_[node], nodes_[place]);
            Adopt(node);
            Adopt(place);
            node = place;
        }
        ++nodes_[kRoot].Weight;
    }

    void HalveWeights()
    {
        std::erase_if(nodes_, [](const TNode& node) { return node.Child < kNodes; });
        for (TNode& leaf : nodes_)
            leaf.Weight = (leaf.Weight + 1) / 2;
        JoinLeaves();
    }

    void JoinLeaves()
    {
        for (int first = 0; first < kRoot; first += 2) {
            const int weight = nodes_[first].Weight + nodes_[first + 1].Weight;
            nodes_.insert(std::ranges::upper_bound(nodes_, weight, {}, &TNode::Weight), {weight, first});
        }
        for (int node = 0; node < kNodes; ++node)
            Adopt(node);
    }

    void Adopt(int node)
    {
        const int child = nodes_[node].Child;
        parents_[child] = node;
        if (child < kNodes)
            parents_[child + 1] = node;
    }

    std::vector<TNode> nodes_;
    /// Of each node, and then the leaf of each symbol.
    std::array<int, kNodes + kSymbols> parents_{};
};

} // namespace

void EncodeLzh(TArchiveWorkArea& pump)
{
    const TPrefixEncoder positions(PositionCodeLengths());
    TAdaptiveCode symbols;
    TBitWriter bits(pump);
    for (TMatchFinder finder(pump.ReadSource(), kWindowSize, kMaxMatch); !finder.AtEnd();) {
        const TToken token = finder.Next();
        symbols.Write(bits, token.Symbol);
        if (token.IsMatch()) {
            positions.Write(bits, static_cast<int>(token.Position >> kPlainPositionBits));
            bits.Write(token.Position, kPlainPositionBits);
        }
    }
    bits.Flush();
}

void DecodeLzh(TArchiveWorkArea& pump, std::size_t unpackedSize)
{
    const TPrefixDecoder positions(PositionCodeLengths());
    TAdaptiveCode symbols;
    TBitReader bits(pump);
    TTokenExpander text(pump, kWindowSize, kWindowSize - kMaxMatch);
    while (pump.BytesWritten() < unpackedSize) {
        TToken token{symbols.Read(bits)};
        if (token.IsMatch()) {
            token.Position = positions.Read(bits) << kPlainPositionBits;
            token.Position |= bits.Read(kPlainPositionBits);
        }
        text.Write(token);
    }
}

} // namespace pelmora
