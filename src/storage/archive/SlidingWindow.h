#pragma once

#include "storage/archive/ArchiveWorkArea.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// What the two dictionary methods share: a text told as literal bytes and matches of earlier text.
namespace pelmora {

inline constexpr int kLiteralSymbols = 256;
inline constexpr int kMinMatch = 3;

/// A literal or a match.
struct TToken {
    /// The byte, or from 256 on the length of the match.
    int Symbol = 0;
    /// How many bytes lie between the start of the match and the current position.
    unsigned Position = 0;

    static TToken Match(int length, unsigned position)
    {
        return {length - kMinMatch + kLiteralSymbols, position};
    }
    bool IsMatch() const { return Symbol >= kLiteralSymbols; }
    int Length() const { return IsMatch() ? Symbol - kLiteralSymbols + kMinMatch : 1; }
};

/// Splits a text into tokens, finding its matches through hash chains.
class TMatchFinder {
public:
    /// The window's size is a power of two.
    TMatchFinder(std::string text, int windowSize, int maxMatch);

    bool AtEnd() const { return position_ == std::ssize(text_); }
    TToken Next();

private:
    TToken LongestAt(int position);
    void IndexUpTo(int position);
    unsigned HashAt(int position) const;

    std::string text_;
    int windowSize_;
    int maxMatch_;
    int position_ = 0;
    int indexed_ = 0;
    /// The token at the current position, when looking ahead has found it already.
    std::optional<TToken> foundAhead_;
    /// The latest position of each hash, and for each position in the window the one before it.
    std::vector<int> latest_;
    std::vector<int> earlier_;
};

/// Turns tokens back into text, which it writes to the pump. The text is taken to be preceded by blanks.
class TTokenExpander {
public:
    /// The window's size is a power of two. The text starts after `blanks` blanks at the start of the ring;
    /// the rest of the ring holds zeros until the text reaches it.
    TTokenExpander(TArchiveWorkArea& pump, int windowSize, int blanks)
        : pump_(pump), ring_(windowSize, 0), position_(blanks)
    {
        std::fill_n(ring_.begin(), blanks, ' ');
    }

    void Write(TToken token);

private:
    TArchiveWorkArea& pump_;
    std::vector<std::uint8_t> ring_;
    std::size_t position_ = 0;
};

} // namespace pelmora
