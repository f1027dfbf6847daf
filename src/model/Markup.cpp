#include "model/Markup.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <span>

namespace pelmora {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsTabOrLineBreak(char32_t code)
{
    return code == '\t' || code == '\n' || code == '\r';
}

void AppendEscaped(std::string& markup, char32_t code)
{
    if ((code < ' ' && !IsTabOrLineBreak(code)) || code == 0xFFFE || code == 0xFFFF)
        code = kReplacementCharacter;
    switch (code) {
    case '&': markup += "&amp;"; break;
    case '<': markup += "&lt;"; break;
    case '>': markup += "&gt;"; break;
    case '"': markup += "&quot;"; break;
    default:
        if (code <= '~')
            markup += static_cast<char>(code);
        else
            markup.append("&#").append(std::to_string(code)).append(";");
    }
}

bool NeedsNoEscape(char c)
{
    return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"';
}

struct TCodeRange {
    char32_t First;
    char32_t Last;
};

/// The colon is left out, as it would call for a namespace.
constexpr TCodeRange kNameStarters[] = {
    {'A', 'Z'},       {'_', '_'},       {'a', 'z'},       {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},
    {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr TCodeRange kNameFollowers[] = {
    {'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

bool IsAmong(std::span<const TCodeRange> ranges, char32_t code)
{
    return std::ranges::any_of(
        ranges, [code](TCodeRange range) { return code >= range.First && code <= range.Last; });
}

} // namespace

std::string EscapeMarkup(std::string_view text)
{
    std::string markup;
    AppendMarkup(markup, text);
    return markup;
}

void AppendMarkup(std::string& markup, std::string_view text)
{
    const auto plain = std::ranges::find_if_not(text, NeedsNoEscape);
    markup.append(text.begin(), plain);
    if (plain == text.end())
        return;
    std::string converted;
    for (std::string_view rest = ViewAsUtf8(text.substr(plain - text.begin()), converted); !rest.empty();)
        AppendEscaped(markup, TakeCharacter(rest));
}

std::string XmlElementName(std::string_view name)
{
    std::string converted;
    std::string element;
    for (std::string_view rest = ViewAsUtf8(name, converted); !rest.empty();) {
        const char* start = rest.data();
        const char32_t code = TakeCharacter(rest);
        if (IsAmong(kNameStarters, code))
            element.append(start, rest.data());
        else if (IsAmong(kNameFollowers, code))
            element.append(element.empty() ? "_" : "").append(start, rest.data());
        else
            element += '_';
    }
    return element.empty() ? "_" : element;
}

bool HasScriptScheme(std::string_view text)
{
    // Browsers drop tabs and line breaks from an address before they read it. The schemes are compared up to
    // their colons, and no byte at the end that Trim would take can be part of one.
    constexpr std::string_view kSchemes[] = {"javascript:", "vbscript:", "data:"};
    constexpr std::size_t kLongest = kSchemes[0].size();
    char start[kLongest];
    std::size_t length = 0;
    for (const char c : Trim(text)) {
        if (length == kLongest)
            break;
        if (!IsTabOrLineBreak(c))
            start[length++] = c;
    }
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) {
        return StartsText(scheme, {start, length});
    });
}

} // namespace pelmora
