#include "storage/archive/SlidingWindow.h"

#include <algorithm>
#include <utility>

namespace pelmora {

namespace {

constexpr int kHashBits = 15;
constexpr int kNoPosition = -1;
/// These two trade a little of the compression for much of its time.
constexpr int kMaxCandidates = 16;
constexpr int kLongEnoughMatch = 16;

} // namespace

TMatchFinder::TMatchFinder(std::string text, int windowSize, int maxMatch)
    : text_(std::move(text)), windowSize_(windowSize), maxMatch_(maxMatch),
      latest_(1 << kHashBits, kNoPosition), earlier_(windowSize, kNoPosition)
{
}

TToken TMatchFinder::Next()
{
    TToken token = foundAhead_ ? *foundAhead_ : LongestAt(position_);
    foundAhead_.reset();
    // A short match gives way when a longer one starts at the next byte.
    if (token.IsMatch() && token.Length() < kLongEnoughMatch) {
        if (const TToken ahead = LongestAt(position_ + 1); ahead.Length() > token.Length()) {
            foundAhead_ = ahead;
            token = {static_cast<std::uint8_t>(text_[position_])};
        }
    }
    position_ += token.Length();
    return token;
}

TToken TMatchFinder::LongestAt(int position)
{
    const char* const here = text_.data() + position;
    const int limit = std::min(maxMatch_, static_cast<int>(text_.size()) - position);
    TToken best{static_cast<std::uint8_t>(*here)};
    if (limit < kMinMatch)
        return best;

    IndexUpTo(position);
    const int oldest = std::max(0, position - windowSize_);
    int bestLength = kMinMatch - 1;
    int candidate = latest_[HashAt(position)];
    for (int tries = 0; tries < kMaxCandidates && candidate >= oldest && bestLength < limit; ++tries) {
        const char* const there = text_.data() + candidate;
        if (there[bestLength] == here[bestLength]) {
            const auto length = static_cast<int>(std::mismatch(here, here + limit, there).first - here);
            if (length > bestLength) {
                bestLength = length;
                best = TToken::Match(length, position - candidate - 1);
            }
        }
        candidate = earlier_[candidate & (windowSize_ - 1)];
    }
    return best;
}

void TMatchFinder::IndexUpTo(int position)
{
    for (int next = std::exchange(indexed_, position); next < position; ++next)
        earlier_[next & (windowSize_ - 1)] = std::exchange(latest_[HashAt(next)], next);
}

unsigned TMatchFinder::HashAt(int position) const
{
    constexpr std::uint32_t kScatter = 2654435761;
    const auto byte = [&](int offset) { return static_cast<std::uint8_t>(text_[position + offset]); };
    return (byte(0) | byte(1) << 8 | byte(2) << 16) * kScatter >> (32 - kHashBits);
}

void TTokenExpander::Write(TToken token)
{
    const std::size_t mask = ring_.size() - 1;
    for (int left = token.Length(); left > 0; --left) {
        const std::uint8_t byte = token.IsMatch() ? ring_[(position_ - token.Position - 1) & mask]
                                                  : static_cast<std::uint8_t>(token.Symbol);
        ring_[position_++ & mask] = byte;
        pump_.WriteDestByte(byte);
    }
}

} // namespace pelmora
