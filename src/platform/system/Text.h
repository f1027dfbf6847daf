#pragma once

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Routines on text held as bytes. Case is folded for the ASCII letters only, since stored files rely on it.
/// A returned view points into the argument.
namespace pelmora {

inline constexpr std::string_view kLineBreak = "\r\n";

constexpr char LowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

/// Without the bytes 0 to 32 at either end.
constexpr std::string_view Trim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

/// Equal but for case.
constexpr bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerCase(a[i]) != LowerCase(b[i]))
            return false;
    }
    return true;
}

/// Whether `text` begins with `prefix`, but for case.
constexpr bool StartsText(std::string_view prefix, std::string_view text)
{
    return SameText(prefix, text.substr(0, prefix.size()));
}

/// Where `part` first occurs in `text`, but for case; `npos` when it does not, and for an empty `part`.
std::size_t FindText(std::string_view part, std::string_view text);

/// A 32-bit decimal integer with an optional sign, after optional blanks and with nothing behind it.
std::optional<int> TryStrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
/// Throws when the text is no integer.
int StrToInt(std::string_view text);

/// A finite decimal number with "." as its separator, whatever the locale.
std::optional<double> TryStrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback);
/// The shortest general form with at most 15 digits and "." as its separator.
std::string FloatToStr(double value);

/// The decimal separator of the user's locale: ',' or '.'.
char DecimalSeparator();

/// Removes the first line from `text` and returns it. A line ends at CR LF, CR, LF or the end of the text.
std::string_view TakeLine(std::string_view& text);
std::vector<std::string> SplitLines(std::string_view text);
/// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

constexpr bool IsAscii(std::string_view bytes)
{
    // Without a branch for each byte, so that the compiler can take many at a time.
    unsigned char bits = 0;
    for (const char c : bytes)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

bool IsValidUtf8(std::string_view bytes);
// These two run for each character of a text beyond ASCII, and so are inline.
/// Takes the first character off a text that is valid UTF-8.
inline char32_t TakeCharacter(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int leadingOnes = std::countl_one(lead);
    const int length = std::max(leadingOnes, 1);
    char32_t code = lead & (0x7F >> leadingOnes);
    for (const char follower : utf8.substr(1, length - 1))
        code = code << 6 | (follower & 0x3F);
    utf8.remove_prefix(length);
    return code;
}

/// Adds the character in UTF-8.
inline void AppendUtf8(std::string& utf8, char32_t code)
{
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    utf8 += static_cast<char>((0xF00 >> length) | code >> (6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        utf8 += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

/// The text as the windows show it: valid UTF-8 as it is; any other text read as Windows-1252.
/// Texts that are shown apart are converted apart before they are joined, as the whole of a joined text
/// would be read one way.
std::string ToUtf8(std::string_view bytes);
/// The same, added to the end of a text in UTF-8.
void AppendAsUtf8(std::string& utf8, std::string_view bytes);
/// Every byte read as Windows-1252, added to the end of a text in UTF-8.
void AppendWindows1252(std::string& utf8, std::string_view bytes);
/// A part of `whole`, such as a line, added as the windows show it within `whole`. The part must be cut from
/// it at ASCII bytes, as lines are.
inline void AppendAsUtf8(std::string& utf8, std::string_view part, std::string_view whole)
{
    // ASCII reads the same either way, which spares looking at the whole; and most names are ASCII.
    if (IsAscii(part) || IsValidUtf8(whole))
        utf8.append(part);
    else
        AppendWindows1252(utf8, part);
}
/// The same as `ToUtf8`, but a view of the bytes themselves when they are valid, and else of `buffer`.
std::string_view ViewAsUtf8(std::string_view bytes, std::string& buffer);

} // namespace pelmora
