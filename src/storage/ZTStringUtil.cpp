#include "storage/ZTStringUtil.h"

#include "platform/system/Exception.h"
#include "platform/system/Text.h"
#include "storage/ConstantsZirozuzovez.h"

namespace pelmora {

namespace {

constexpr std::size_t kMaxHexDigits = 8;

} // namespace

int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    throw Exception(std::string("Invalid Hex char: ") + digit);
}

std::int32_t HexToInt(std::string_view text)
{
    if (text.size() > kMaxHexDigits)
        throw Exception("Function HexToInt: string too long");
    std::uint32_t bits = 0;
    for (char digit : text)
        bits = bits * 16 + HexDigitValue(digit);
    return static_cast<std::int32_t>(bits);
}

std::string BoolToStr(bool value)
{
    return value ? "true" : "false";
}

bool StrToBool(std::string_view text)
{
    const std::string normal = NormaliseName(text);
    if (normal != BoolToStr(true) && normal != BoolToStr(false))
        throw Exception("Invalid Boolean string: " + normal);
    return normal == BoolToStr(true);
}

std::string RemoveSubstring(std::string_view part, std::string_view text)
{
    std::string rest(text);
    if (const std::size_t position = rest.find(part); position != std::string::npos)
        rest.erase(position, part.size());
    return rest;
}

bool StartsWithCI(std::string_view prefix, std::string_view text)
{
    prefix = Trim(prefix);
    return !prefix.empty() && StartsText(prefix, Trim(text));
}

bool Contains(std::string_view part, std::string_view text)
{
    return !part.empty() && text.find(part) != std::string_view::npos;
}

bool ContainsCI(std::string_view part, std::string_view text)
{
    return FindText(part, text) != std::string_view::npos;
}

void FillString(std::string& text, char filler)
{
    for (volatile char& character : text)
        character = filler;
}

void WipeString(std::string& text)
{
    FillString(text, ' ');
}

} // namespace pelmora
