#pragma once

#include "storage/archive/SlidingWindow.h"

/// The -lh5- stream is a row of blocks. Each has its number of tokens, three code tables and the tokens.
/// A table is a count and that many code lengths, or a count of 0 and its only symbol.
namespace pelmora::lh5 {

inline constexpr int kWindowSize = 8192;
inline constexpr int kMaxMatch = 256;
inline constexpr int kTokenCountBits = 16;

struct TAlphabet {
    int Size;
    /// The width of its table's count and of its only symbol.
    int CountBits;
    /// In its table, two bits after so many lengths tell how many zeros follow; 0 for none.
    int SkipAfter = 0;
};

/// Spells the table of the symbols: three kinds of runs of zeros, then the lengths from 1 on.
inline constexpr TAlphabet kLengthAlphabet{.Size = 19, .CountBits = 5, .SkipAfter = 3};
inline constexpr TAlphabet kSymbolAlphabet{.Size = kLiteralSymbols + kMaxMatch - kMinMatch + 1,
                                           .CountBits = 9};
/// The number of significant bits of a position; those below the top one follow plain.
inline constexpr TAlphabet kPositionAlphabet{.Size = 14, .CountBits = 4};

struct TZeroRun {
    int Shortest;
    int ExtraBits;
};

inline constexpr TZeroRun kZeroRuns[] = {{1, 0}, {3, 4}, {20, 9}};
inline constexpr int kZeroRunKinds = std::size(kZeroRuns);

/// In the other two tables a length takes three bits. From 7 on it goes on in ones, closed by a zero.
inline constexpr int kShortLengthBits = 3;
inline constexpr int kFirstLongLength = 7;
inline constexpr int kSkipBits = 2;

} // namespace pelmora::lh5
