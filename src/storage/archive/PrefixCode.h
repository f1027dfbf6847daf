#pragma once

#include "storage/archive/BitStream.h"

#include <array>
#include <vector>

/// Canonical Huffman codes: the length of each symbol's code, 0 for an unused symbol, defines them wholly.
namespace pelmora {

inline constexpr int kMaxCodeLength = 16;

using TCodeLengths = std::vector<int>;

/// The lengths of a good code for symbols of these frequencies. All are 0 when fewer than two symbols occur.
TCodeLengths HuffmanLengths(std::vector<unsigned> frequencies);

class TPrefixEncoder {
public:
    explicit TPrefixEncoder(TCodeLengths lengths);

    void Write(TBitWriter& bits, int symbol) const { bits.Write(codes_[symbol], lengths_[symbol]); }

private:
    TCodeLengths lengths_;
    std::vector<unsigned> codes_;
};

class TPrefixDecoder {
public:
    /// Throws ELZHBadDecodeTable unless the lengths make a complete code.
    explicit TPrefixDecoder(const TCodeLengths& lengths);
    /// A code of one symbol, which takes no bits.
    explicit TPrefixDecoder(int onlySymbol);

    int Read(TBitReader& bits) const;

private:
    /// In the order of their codes.
    std::vector<int> symbols_;
    /// For each length: the end of its codes, aligned to the longest code, and of its symbols.
    std::array<unsigned, kMaxCodeLength + 1> codesEnd_{};
    std::array<unsigned, kMaxCodeLength + 1> symbolsEnd_{};
};

} // namespace pelmora
