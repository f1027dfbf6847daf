#include "model/ClassAttributeInstance.h"

#include "model/ClassAttributes.h"
#include "model/Markup.h"
#include "platform/system/CaseFolding.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

namespace pelmora {

namespace {

bool IsAscii(std::string_view text)
{
    unsigned char bits = 0;
    for (const char c : text)
        bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

/// Whether the folded ASCII needle is among the bytes read as ASCII. It notes on the way whether they go
/// beyond ASCII, so that nearly every value is read once.
bool FindFoldedAscii(std::string_view needle, std::string_view value, bool& beyondAscii)
{
    unsigned char bits = 0;
    std::size_t i = 0;
    for (; i + needle.size() <= value.size(); ++i) {
        bits |= static_cast<unsigned char>(value[i]);
        if (LowerCase(value[i]) == needle.front() && StartsText(needle, value.substr(i)))
            return true;
    }
    for (; i < value.size(); ++i)
        bits |= static_cast<unsigned char>(value[i]);
    beyondAscii = bits >= 0x80;
    return false;
}

/// The text as shown, in UTF-8, and folded unless case matters.
void ShownText(std::string_view bytes, bool caseSensitive, std::string& shown)
{
    const std::string converted = IsValidUtf8(bytes) ? std::string() : ToUtf8(bytes);
    const std::string_view utf8 = converted.empty() ? bytes : converted;
    if (caseSensitive)
        shown.assign(utf8);
    else
        FoldCase(utf8, shown);
}

} // namespace

TSearchText::TSearchText(std::string_view text, bool caseSensitive, bool fromStart)
    : caseSensitive_(caseSensitive), fromStart_(fromStart)
{
    ShownText(text, caseSensitive, needle_);
    needleIsAscii_ = IsAscii(needle_);
}

bool TSearchText::FoundIn(std::string_view value) const
{
    if (needle_.empty())
        return false;
    // ASCII stays in place when a text is shown and folded: a hit among the bytes is a hit, and a value of
    // ASCII alone holds no other.
    bool beyondAscii = false;
    if (needleIsAscii_ && FoundAmongBytes(value, beyondAscii))
        return true;
    if (!needleIsAscii_)
        beyondAscii = !IsAscii(value);
    if (!beyondAscii)
        return false;
    ShownText(value, caseSensitive_, shown_);
    return fromStart_ ? shown_.starts_with(needle_) : shown_.find(needle_) != std::string::npos;
}

bool TSearchText::FoundAmongBytes(std::string_view value, bool& beyondAscii) const
{
    if (!fromStart_ && !caseSensitive_)
        return FindFoldedAscii(needle_, value, beyondAscii);
    const bool found = !fromStart_      ? value.find(needle_) != std::string_view::npos
                       : caseSensitive_ ? value.starts_with(needle_)
                                        : StartsText(needle_, value);
    beyondAscii = !found && !IsAscii(value);
    return found;
}

void TAttributeInstance::SetAttributeName(std::string_view name)
{
    attributeName_ = NormaliseName(name);
}

std::string_view TAttributeInstance::TextView() const
{
    return Trim(lines_);
}

void TAttributeInstance::SetText(std::string_view text)
{
    // Built aside, as the text may be a view of this very value.
    TAttributeInstance fresh;
    for (std::string_view rest = text.empty() ? " " : text; !rest.empty();)
        fresh.AppendLine(TakeLine(rest));
    lines_ = std::move(fresh.lines_);
}

void TAttributeInstance::AppendLine(std::string_view line)
{
    lines_.reserve(lines_.size() + line.size() + kLineBreak.size());
    lines_.append(line).append(kLineBreak);
}

std::vector<std::string> TAttributeInstance::Lines() const
{
    return SplitLines(lines_);
}

std::string_view TAttributeInstance::FirstLine() const
{
    std::string_view rest = lines_;
    return TakeLine(rest);
}

TAttribute* TAttributeInstance::Definition() const
{
    return Attributes->FindByName(attributeName_);
}

std::string TAttributeInstance::Caption() const
{
    const TAttribute* definition = Definition();
    return definition ? definition->Caption : attributeName_;
}

bool TAttributeInstance::Match(std::string_view text, bool caseSensitive, bool fromStart) const
{
    return Match(TSearchText(text, caseSensitive, fromStart));
}

std::string TAttributeInstance::AsHtml() const
{
    const std::string_view text = TextView();
    const TAttribute* definition = Definition();
    const std::string escaped = EscapeMarkup(text);
    if (!definition || HasScriptScheme(text))
        return escaped;

    const bool isLink = Contains("://", text) || Contains("mailto:", text);
    const std::string prefix = isLink ? "" : definition->HtmlUrlPrefix();
    if (!isLink && prefix.empty())
        return escaped;
    return "<a href=\"" + prefix + escaped + "\">" + escaped + "</a>";
}

void TAttributeInstance::ReadFromText(TZTTextFile& file)
{
    Clear();
    for (std::string_view line; file.ReadBlockLine(kEndValue, line);) {
        // The leading tag comes first, as the user's text may hold any other.
        if (line.starts_with(kTagValue))
            AppendLine(line.substr(kTagValue.size()));
        else if (line.starts_with(kTagName))
            SetAttributeName(line.substr(kTagName.size()));
        else if (Contains(kTagName, line))
            SetAttributeName(TagValue(line));
        else if (Contains(kTagValue, line))
            AppendLine(TagValue(line));
    }
}

void TAttributeInstance::WriteToText(TZTTextFile& file) const
{
    if (IsEmpty())
        return;
    file.BeginBlock(kBeginValue);
    file.WriteLine(kTagName, attributeName_);
    for (std::string_view rest = lines_; !rest.empty();)
        file.WriteLine(kTagValue, TakeLine(rest));
    file.EndBlock(kEndValue);
}

} // namespace pelmora
