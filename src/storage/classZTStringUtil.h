#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// Numbers as text: hex, three digits, and fractions with either "." or "," whatever the user's locale.
class TZTStringUtil {
public:
    TZTStringUtil() = delete;

    static int HexDigitValue(char digit);
    /// Trims the text first.
    static std::int32_t HexToInt(std::string_view text);
    static std::string IntToStr3(int number);

    /// "12,5" gives "12" and "0.5".
    static void SplitNumber(std::string_view text, std::string& intPart, std::string& fracPart);
    /// A part that is no number counts as 0.
    static void ParseFloatParts(std::string_view text, double& intValue, double& fracValue);
    static double ParseFloat(std::string_view text);
    static double ParseFloatSafe(std::string_view text, double fallback);
    static std::string FloatToStrSep(double value, char separator);
};

} // namespace pelmora
