#include "storage/ConstantsZirozuzovez.h"

#include "platform/system/Exception.h"
#include "platform/system/Text.h"
#include "storage/ZTStringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace pelmora {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

constexpr std::array kBookTags{
    kTagName,         kTagType,      kTagValue,        kTagVisible,  kTagPrintable,   kTagPrintSep,
    kTagFixed,        kTagSelective, kTagLines,        kTagCaption,  kTagFileVersion, kTagFileTitle,
    kTagCountListAtt, kTagImeMode,   kTagPasswordHash, kTagCategory, kTagId};

/// The position of the separator that closes the tag, or none when the tag is open or empty.
std::size_t FindTagEnd(std::string_view line)
{
    if (!line.starts_with(kTagSeparator))
        throw Exception(std::string("First separator attribute ") + kTagSeparator + " not found");
    const std::size_t end = line.find(kTagSeparator, 1);
    return end == 1 ? kNone : end;
}

} // namespace

std::int32_t LockKey()
{
    const char* setting = std::getenv("PELMORA_LOCK_KEY");
    if (!setting)
        return kDefaultLockKey;
    const std::string_view text = setting;
    std::uint32_t key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key, 16);
    if (error != std::errc() || end != text.data() + text.size())
        throw Exception(
            "The lock key setting PELMORA_LOCK_KEY is malformed: it must be a hexadecimal number of "
            "1 to 8 digits");
    return static_cast<std::int32_t>(key);
}

std::string NormaliseName(std::string_view text)
{
    return LowerCase(Trim(text));
}

bool SameNormalName(std::string_view left, std::string_view right)
{
    return SameText(Trim(left), Trim(right));
}

void SplitTagLine(std::string_view line, std::string& tag, std::string& value)
{
    const std::size_t end = FindTagEnd(line);
    if (end == kNone) {
        tag = "default";
        value.clear();
    } else {
        tag = NormaliseName(line.substr(1, end - 1));
    }
    value = TagValue(line);
}

std::string_view TagValue(std::string_view line)
{
    const std::size_t end = FindTagEnd(line);
    if (end == kNone)
        throw Exception(std::string("second separator attribute ") + kTagSeparator + " not found");
    return line.substr(end + 1);
}

bool TagBool(std::string_view line)
{
    return SameNormalName(TagValue(line), kTrueText);
}

int TagInt(std::string_view line, int fallback)
{
    return StrToIntDef(Trim(TagValue(line)), fallback);
}

bool LineHasTag(std::string_view tag, std::string_view line)
{
    return ContainsCI(Trim(tag), Trim(line));
}

std::string_view FindTag(std::initializer_list<std::string_view> tags, std::string_view line)
{
    const auto leads = [line](std::string_view tag) { return StartsText(tag, line); };
    for (std::string_view tag : tags) {
        if (leads(tag))
            return tag;
    }
    for (std::string_view tag : tags) {
        if (LineHasTag(tag, line))
            return std::ranges::any_of(kBookTags, leads) ? std::string_view() : tag;
    }
    return {};
}

} // namespace pelmora
