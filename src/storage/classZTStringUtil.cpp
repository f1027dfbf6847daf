#include "storage/classZTStringUtil.h"

#include "platform/system/Text.h"
#include "storage/ZTStringUtil.h"

#include <cmath>
#include <exception>

namespace pelmora {

namespace {

std::size_t FindDecimalSeparator(std::string_view text)
{
    const std::size_t point = text.find('.');
    return point != std::string_view::npos ? point : text.find(',');
}

} // namespace

int TZTStringUtil::HexDigitValue(char digit)
{
    return pelmora::HexDigitValue(digit);
}

std::int32_t TZTStringUtil::HexToInt(std::string_view text)
{
    return pelmora::HexToInt(Trim(text));
}

std::string TZTStringUtil::IntToStr3(int number)
{
    std::string text = std::to_string(number);
    while (text.size() < 3)
        text.insert(text.begin(), '0');
    return text;
}

void TZTStringUtil::SplitNumber(std::string_view text, std::string& intPart, std::string& fracPart)
{
    text = Trim(text);
    const std::size_t separator = FindDecimalSeparator(text);
    intPart = separator == 0 ? "0" : text.substr(0, separator);
    fracPart = separator == std::string_view::npos ? "0" : "0." + std::string(text.substr(separator + 1));
}

void TZTStringUtil::ParseFloatParts(std::string_view text, double& intValue, double& fracValue)
{
    std::string intPart;
    std::string fracPart;
    SplitNumber(text, intPart, fracPart);
    intValue = StrToFloatDef(intPart, 0);
    fracValue = StrToFloatDef(fracPart, 0);
}

double TZTStringUtil::ParseFloat(std::string_view text)
{
    double intValue = 0;
    double fracValue = 0;
    ParseFloatParts(text, intValue, fracValue);
    // The sign comes from the text: the whole part of "-0.5" or "-.5" has none.
    return Trim(text).starts_with('-') ? intValue - std::abs(fracValue) : intValue + std::abs(fracValue);
}

double TZTStringUtil::ParseFloatSafe(std::string_view text, double fallback)
{
    try {
        return ParseFloat(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string TZTStringUtil::FloatToStrSep(double value, char separator)
{
    std::string text = FloatToStr(value);
    if (const std::size_t position = FindDecimalSeparator(text); position != std::string::npos)
        text[position] = separator;
    return text;
}

} // namespace pelmora
