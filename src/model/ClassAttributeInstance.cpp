#include "model/ClassAttributeInstance.h"

#include "model/ClassAttributes.h"
#include "model/Markup.h"
#include "platform/system/CaseFolding.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

namespace pelmora {

namespace {

/// For a needle of ASCII, the bytes read as ASCII.
bool FoundAmongBytes(std::string_view needle, std::string_view value, bool caseSensitive, bool fromStart)
{
    if (caseSensitive)
        return fromStart ? value.starts_with(needle) : value.find(needle) != std::string_view::npos;
    return fromStart ? StartsText(needle, value) : FindText(needle, value) != std::string_view::npos;
}

/// The text as shown, in UTF-8, and folded unless case matters: a view of the bytes, or of one of the
/// buffers.
std::string_view ShownText(std::string_view bytes, bool caseSensitive, std::string& converted,
                           std::string& folded)
{
    const std::string_view utf8 = ViewAsUtf8(bytes, converted);
    if (caseSensitive)
        return utf8;
    FoldCase(utf8, folded);
    return folded;
}

} // namespace

TSearchText::TSearchText(std::string_view text, bool caseSensitive, bool fromStart)
    : caseSensitive_(caseSensitive), fromStart_(fromStart)
{
    needle_ = ShownText(text, caseSensitive, converted_, folded_);
    needleIsAscii_ = IsAscii(needle_);
    foldsFromBeyondAscii_ = !caseSensitive && std::ranges::any_of(needle_, FoldsFromBeyondAscii);
}

bool TSearchText::FoundIn(std::string_view value) const
{
    if (needle_.empty())
        return false;
    // Showing and folding leave ASCII in place and turn nothing else into it, but for the few characters
    // that foldsFromBeyondAscii_ looks out for; so for a needle of ASCII the bytes alone tell, and a value of
    // ASCII alone cannot hold any other needle.
    if (needleIsAscii_) {
        if (FoundAmongBytes(needle_, value, caseSensitive_, fromStart_))
            return true;
        if (!foldsFromBeyondAscii_)
            return false;
    }
    if (IsAscii(value))
        return false;
    const std::string_view shown = ShownText(value, caseSensitive_, converted_, folded_);
    return fromStart_ ? shown.starts_with(needle_) : shown.find(needle_) != std::string_view::npos;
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
    std::string markup;
    AppendHtml(markup);
    return markup;
}

void TAttributeInstance::AppendHtml(std::string& markup) const
{
    const std::string_view text = TextView();
    const TAttribute* definition = Definition();
    const bool isLink = Contains("://", text) || Contains("mailto:", text);
    const std::string prefix = !definition || isLink ? "" : definition->HtmlUrlPrefix();
    if (!definition || HasScriptScheme(text) || (!isLink && prefix.empty()))
        return AppendMarkup(markup, text);

    markup += "<a href=\"";
    markup += prefix;
    const std::size_t escaped = markup.size();
    AppendMarkup(markup, text);
    const std::size_t escapedLength = markup.size() - escaped;
    markup += "\">";
    markup.append(markup, escaped, escapedLength);
    markup += "</a>";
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
