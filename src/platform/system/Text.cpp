#include "platform/system/Text.h"

#include "platform/system/Exception.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace pelmora {

namespace {

/// The characters of the bytes 0x80 to 0x9F. All other bytes are their own code points.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// The length of the well-formed sequence of two or more bytes that `bytes` begins with, or 0.
std::size_t SequenceLength(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < length)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (const char c : bytes.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (c & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

/// The length of the run of ASCII that the bytes begin with. Most texts are mostly ASCII, so it goes eight
/// bytes at a time.
std::size_t AsciiPrefix(std::string_view bytes)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof word <= bytes.size(); length += sizeof word) {
        std::memcpy(&word, bytes.data() + length, sizeof word);
        if (word & kHighBits)
            break;
    }
    while (length < bytes.size() && static_cast<unsigned char>(bytes[length]) < 0x80)
        ++length;
    return length;
}

} // namespace

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = LowerCase(c);
    return result;
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = UpperCase(c);
    return result;
}

std::size_t FindText(std::string_view part, std::string_view text)
{
    if (part.empty())
        return std::string_view::npos;
    const char lower = LowerCase(part.front());
    const char upper = UpperCase(part.front());
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        if ((text[i] == lower || text[i] == upper) && StartsText(part, text.substr(i)))
            return i;
    }
    return std::string_view::npos;
}

std::optional<int> TryStrToInt(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    return ParseWhole<int>(text);
}

int StrToIntDef(std::string_view text, int fallback)
{
    return TryStrToInt(text).value_or(fallback);
}

int StrToInt(std::string_view text)
{
    if (const std::optional<int> value = TryStrToInt(text))
        return *value;
    throw Exception("'" + std::string(text) + "' is not a whole number");
}

std::optional<double> TryStrToFloat(std::string_view text)
{
    const std::optional<double> value = ParseWhole<double>(Trim(text));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

double StrToFloatDef(std::string_view text, double fallback)
{
    return TryStrToFloat(text).value_or(fallback);
}

std::string FloatToStr(double value)
{
    constexpr int kDigits = 15;
    std::array<char, 32> buffer;
    char* const begin = buffer.data();
    return {begin,
            std::to_chars(begin, begin + buffer.size(), value, std::chars_format::general, kDigits).ptr};
}

char DecimalSeparator()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!user)
        return '.';
    const bool comma = *nl_langinfo_l(RADIXCHAR, user) == ',';
    freelocale(user);
    return comma ? ',' : '.';
}

std::string_view TakeLine(std::string_view& text)
{
    const auto end = std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::string_view line(text.begin(), end);
    text.remove_prefix(line.size());
    if (!text.empty())
        text.remove_prefix(text.starts_with(kLineBreak) ? kLineBreak.size() : 1);
    return line;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty())
        lines.emplace_back(TakeLine(text));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(kLineBreak);
    return text;
}

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        bytes.remove_prefix(AsciiPrefix(bytes));
        if (bytes.empty())
            break;
        const std::size_t length = SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string ToUtf8(std::string_view bytes)
{
    std::string utf8;
    AppendAsUtf8(utf8, bytes);
    return utf8;
}

void AppendAsUtf8(std::string& utf8, std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        utf8.append(bytes);
    else
        AppendWindows1252(utf8, bytes);
}

void AppendWindows1252(std::string& utf8, std::string_view bytes)
{
    for (const unsigned char byte : bytes)
        AppendUtf8(utf8, byte >= 0x80 && byte <= 0x9F ? kWindows1252[byte - 0x80] : char32_t{byte});
}

std::string_view ViewAsUtf8(std::string_view bytes, std::string& buffer)
{
    if (IsValidUtf8(bytes))
        return bytes;
    buffer.clear();
    AppendWindows1252(buffer, bytes);
    return buffer;
}

} // namespace pelmora
