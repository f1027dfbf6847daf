#include "platform/system/IniText.h"

#include "platform/system/Text.h"

namespace pelmora {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

/// The byte of the escape that `text` begins with.
std::optional<char> EscapedByte(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    const std::size_t high = kHexDigits.find(text[1]);
    const std::size_t low = kHexDigits.find(text[2]);
    if (high == std::string_view::npos || low == std::string_view::npos)
        return std::nullopt;
    return static_cast<char>(high << 4 | low);
}

std::string Escape(std::string_view text, std::string_view reserved = {})
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool outerBlank = byte == ' ' && (i == 0 || i + 1 == text.size());
        if (byte < ' ' || outerBlank || reserved.find(text[i]) != std::string_view::npos ||
            EscapedByte(text.substr(i)))
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        else
            escaped += text[i];
    }
    return escaped;
}

std::string Unescape(std::string_view escaped)
{
    std::string text;
    for (escaped = Trim(escaped); !escaped.empty();) {
        const std::optional<char> byte = EscapedByte(escaped);
        text += byte.value_or(escaped.front());
        escaped.remove_prefix(byte ? 3 : 1);
    }
    return text;
}

} // namespace

std::string SectionLine(std::string_view section)
{
    return '[' + Escape(section) + ']';
}

std::string EntryLine(std::string_view name, std::string_view value)
{
    return Escape(name, "=[;") + '=' + Escape(value);
}

std::optional<std::string> ParseSectionLine(std::string_view line)
{
    line = Trim(line);
    if (!line.starts_with('[') || !line.ends_with(']'))
        return std::nullopt;
    return Unescape(line.substr(1, line.size() - 2));
}

std::optional<std::pair<std::string, std::string>> ParseEntryLine(std::string_view line)
{
    line = Trim(line);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('[') || line.starts_with(';'))
        return std::nullopt;
    return std::pair(Unescape(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
}

} // namespace pelmora
