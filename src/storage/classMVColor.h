#pragma once

#include <cstdint>

namespace pelmora {

/// An RGB colour that may be unset. Its integer form is 0x00BBGGRR.
class TMVColor {
public:
    static constexpr bool IsValidColor(int value) { return value >= 0 && value <= 0xFFFFFF; }

    int GetAsInteger() const { return B << 16 | G << 8 | R; }

    /// A value that is no valid colour changes nothing.
    void SetAsInteger(int value)
    {
        if (IsValidColor(value))
            SetRGB(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
    }

    void SetRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) { *this = {r, g, b, true}; }
    void SetBlack() { SetRGB(0, 0, 0); }

    bool operator==(const TMVColor&) const = default;

    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    bool Assigned = false;
};

} // namespace pelmora
