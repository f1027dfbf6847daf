#include "storage/archive/Methods.h"

namespace pelmora {

namespace {

/// Followed by 0 it stands for itself; followed by n it makes the byte before it a run of n.
constexpr std::uint8_t kMarker = 0x94;
constexpr std::uint8_t kLongestRun = 255;

} // namespace

void EncodeRle(TArchiveWorkArea& pump)
{
    std::optional<std::uint8_t> next = pump.ReadSourceByte();
    while (next) {
        const std::uint8_t byte = *next;
        std::uint8_t count = 1;
        for (next = pump.ReadSourceByte(); next == byte && byte != kMarker && count < kLongestRun; ++count)
            next = pump.ReadSourceByte();

        pump.WriteDestByte(byte);
        if (byte == kMarker) {
            pump.WriteDestByte(0);
        } else if (count == 2) {
            pump.WriteDestByte(byte);
        } else if (count > 2) {
            pump.WriteDestByte(kMarker);
            pump.WriteDestByte(count);
        }
    }
}

void DecodeRle(TArchiveWorkArea& pump)
{
    std::uint8_t last = 0;
    while (const auto byte = pump.ReadSourceByte()) {
        const int count = *byte == kMarker ? pump.ReadSourceByte().value_or(0) : 0;
        if (count == 0)
            pump.WriteDestByte(*byte);
        for (int i = 1; i < count; ++i)
            pump.WriteDestByte(last);
        last = *byte;
    }
}

} // namespace pelmora
