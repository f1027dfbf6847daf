#include "storage/classPrintLayout.h"

#include "platform/system/Text.h"
#include "storage/classZTStringUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pelmora {

namespace {

constexpr int kMillimetre = 100;
constexpr int kInch = 2540;
constexpr double kParseFailure = -1;

} // namespace

void TPrintLayout::SetDefaults()
{
    *this = {.UnitsMM = UnitsMM, .LastParseFailed = LastParseFailed};
}

double TPrintLayout::ToUnit(int length) const
{
    return static_cast<double>(length) / Unit();
}

int TPrintLayout::FromUnit(double length) const
{
    return static_cast<int>(std::clamp<double>(std::nearbyint(length * Unit()), INT_MIN, INT_MAX));
}

std::string TPrintLayout::FormatLength(double length)
{
    const double hundredths = std::nearbyint(length * 100);
    return hundredths == 0 ? "0" : TZTStringUtil::FloatToStrSep(hundredths / 100, DecimalSeparator());
}

double TPrintLayout::ParseLength(std::string_view text)
{
    const double length = TZTStringUtil::ParseFloatSafe(text, kParseFailure);
    LastParseFailed = length == kParseFailure;
    return length;
}

int TPrintLayout::Unit() const
{
    return UnitsMM ? kMillimetre : kInch;
}

void TPrintLayout::SetText(int TPrintLayout::*field, std::string_view text)
{
    static constexpr TPrintLayout kDefaults;
    const double length = ParseLength(text);
    this->*field = LastParseFailed ? kDefaults.*field : FromUnit(length);
}

} // namespace pelmora
