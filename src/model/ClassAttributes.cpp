#include "model/ClassAttributes.h"

#include "model/ClassZirozuzovez.h"
#include "model/LinkOpener.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

#include <array>
#include <utility>

namespace pelmora {

namespace {

/// "WWW" and "FTP" are as the settings dialog spells them; a book file gives them back in lower case.
constexpr std::pair<std::string_view, std::string_view> kLinkPrefixes[] = {
    {"WWW", "http://"},  {"www", "http://"},   {"url", "http://"},  {"FTP", "ftp://"},   {"ftp", "ftp://"},
    {"mail", "mailto:"}, {"email", "mailto:"}, {"news", "news://"}, {"file", "file://"},
};

constexpr std::array kPrintSeparators{"", ", ", " - ", "; ", " / ", "  "};

} // namespace

bool TAttribute::CaptionReadsBack() const
{
    TZTTextFile text;
    WriteToText(text);
    TAttribute read;
    try {
        read.ReadFromText(text);
    } catch (const Exception&) {
        return false;
    }
    return read.Caption == Caption;
}

int TAttribute::Index() const
{
    return owner_ ? owner_->IndexOf(this) : -1;
}

void TAttribute::Assign(const TAttribute& source)
{
    TAttributes* const owner = owner_;
    *this = source;
    owner_ = owner;
    Name = NormaliseName(Name);
}

std::string TAttribute::UrlPrefix() const
{
    if (Type != "phone")
        return HtmlUrlPrefix();
    const TZirozuzOvez* book = owner_ ? owner_->Owner() : nullptr;
    return book && book->Settings.UseCallto() ? "callto://" : "phone://";
}

std::string TAttribute::HtmlUrlPrefix() const
{
    for (const auto& [type, prefix] : kLinkPrefixes) {
        if (type == Type)
            return std::string(prefix);
    }
    return {};
}

void TAttribute::OpenValue(std::string_view text) const
{
    if (!ValueOpener)
        throw Exception("Internal error: there is no link opener");
    ValueOpener->OpenLink(ValueOpener->IsLink(text) ? std::string(text) : UrlPrefix().append(text));
}

std::string TAttribute::PrintSepText() const
{
    return PrintSep >= 0 && PrintSep < std::ssize(kPrintSeparators) ? kPrintSeparators[PrintSep] : "";
}

void TAttribute::ReadFromText(TZTTextFile& file)
{
    // Existing books rely on these containment tests, in this order.
    for (std::string_view line; file.ReadBlockLine(kEndAttribute, line);) {
        const auto rest = [line](std::string_view tag) { return NormaliseName(RemoveSubstring(tag, line)); };
        if (LineHasTag(kTagName, line))
            Name = rest(kTagName);
        else if (LineHasTag(kTagType, line))
            Type = rest(kTagType);
        else if (LineHasTag(kTagVisible, line))
            Visible = StrToBool(TagValue(line));
        else if (LineHasTag(kTagPrintable, line))
            Printable = StrToBool(TagValue(line));
        else if (Contains(kTagPrintSep, line))
            PrintSep = StrToIntDef(rest(kTagPrintSep), 0);
        else if (Contains(kTagLines, line))
            Lines = StrToIntDef(rest(kTagLines), 1);
        else if (Contains(kTagCaption, line))
            Caption = RemoveSubstring(kTagCaption, line);
    }
}

void TAttribute::WriteToText(TZTTextFile& file) const
{
    file.BeginBlock(kBeginAttribute);
    file.WriteLine(kTagName, NormaliseName(Name));
    file.WriteLine(kTagType, Type);
    file.WriteLine(kTagVisible, BoolToStr(Visible));
    file.WriteLine(kTagPrintable, BoolToStr(Printable));
    file.WriteLine(kTagPrintSep, std::to_string(PrintSep));
    file.WriteLine(kTagLines, std::to_string(Lines));
    file.WriteLine(kTagCaption, Caption);
    file.EndBlock(kEndAttribute);
}

TAttribute& TAttributes::Add()
{
    TAttribute& attribute = *items_.emplace_back(std::make_unique<TAttribute>());
    attribute.owner_ = this;
    return attribute;
}

void TAttributes::Assign(const TAttributes& source)
{
    if (&source == this)
        return;
    Clear();
    owner_ = source.owner_;
    for (const TAttribute& attribute : source)
        Add().Assign(attribute);
}

void TAttributes::Swap(TAttributes& other)
{
    items_.swap(other.items_);
    for (TAttributes* list : {this, &other}) {
        for (TAttribute& attribute : *list)
            attribute.owner_ = list;
    }
}

void TAttributes::ReadFromText(TZTTextFile& file)
{
    for (std::string_view line; file.ReadBlockLine(kEndAttributes, line);) {
        if (line == kBeginAttribute)
            Add().ReadFromText(file);
    }
}

void TAttributes::WriteToText(TZTTextFile& file) const
{
    // A book that its reader would refuse or misread must not replace the file.
    for (const TAttribute& attribute : *this) {
        if (!attribute.CaptionReadsBack())
            throw Exception(
                attribute.Caption +
                " is not a valid caption:\rit would be taken for a tag of the address book file.");
    }
    file.BeginBlock(kBeginAttributes);
    for (const TAttribute& attribute : *this)
        attribute.WriteToText(file);
    file.EndBlock(kEndAttributes);
}

} // namespace pelmora
