#include "model/Markup.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <bit>

namespace pelmora {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is valid UTF-8.
char32_t TakeCharacter(std::string_view& utf8)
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

} // namespace

std::string EscapeMarkup(std::string_view text)
{
    const std::string utf8 = ToUtf8(text);
    std::string markup;
    markup.reserve(utf8.size());
    for (std::string_view rest = utf8; !rest.empty();)
        AppendEscaped(markup, TakeCharacter(rest));
    return markup;
}

bool HasScriptScheme(std::string_view text)
{
    // Browsers drop tabs and line breaks from an address before they read it.
    std::string address(Trim(text));
    std::erase_if(address, IsTabOrLineBreak);
    return StartsText("javascript:", address) || StartsText("vbscript:", address) ||
           StartsText("data:", address);
}

} // namespace pelmora
