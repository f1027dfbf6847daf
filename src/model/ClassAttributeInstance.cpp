#include "model/ClassAttributeInstance.h"

#include "model/ClassAttributes.h"
#include "model/Markup.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

namespace pelmora {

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
    const std::string_view searched = fromStart ? TextView().substr(0, text.size()) : TextView();
    return caseSensitive ? Contains(text, searched) : ContainsCI(text, searched);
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
