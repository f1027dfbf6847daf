#pragma once

#include "storage/archive/ArchiveWorkArea.h"

#include <cstdint>

namespace pelmora {

/// Reads the pump's input as bits, most significant first and up to 16 at a time.
class TBitReader {
public:
    explicit TBitReader(TArchiveWorkArea& pump) : pump_(pump) {}

    unsigned Peek(int count)
    {
        while (available_ < count) {
            const auto byte = pump_.ReadSourceByte();
            if (!byte && ++padding_ > kMaxPadding)
                throw ELZHBadDecodeTable();
            buffer_ = buffer_ << 8 | byte.value_or(0);
            available_ += 8;
        }
        return buffer_ >> (available_ - count) & ((1u << count) - 1);
    }

    unsigned Read(int count)
    {
        const unsigned bits = Peek(count);
        available_ -= count;
        return bits;
    }

private:
    /// Zero bytes follow the input, but only enough to finish its last codes: an endless supply would let
    /// a few bytes pass for a member of any size.
    static constexpr int kMaxPadding = 8;

    TArchiveWorkArea& pump_;
    std::uint32_t buffer_ = 0;
    int available_ = 0;
    int padding_ = 0;
};

/// Writes bits to the pump's output, most significant first and up to 16 at a time.
class TBitWriter {
public:
    explicit TBitWriter(TArchiveWorkArea& pump) : pump_(pump) {}

    /// The lowest `count` bits.
    void Write(unsigned bits, int count)
    {
        buffer_ = buffer_ << count | (bits & ((1u << count) - 1));
        for (pending_ += count; pending_ >= 8; pending_ -= 8)
            pump_.WriteDestByte(static_cast<std::uint8_t>(buffer_ >> (pending_ - 8)));
    }

    /// Fills the last byte with zeros.
    void Flush() { Write(0, 7); }

private:
    TArchiveWorkArea& pump_;
    std::uint32_t buffer_ = 0;
    int pending_ = 0;
};

} // namespace pelmora
