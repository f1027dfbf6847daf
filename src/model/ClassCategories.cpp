#include "model/ClassCategories.h"

#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

namespace pelmora {

void TCategory::Assign(const TCategory& source)
{
    pages::TKitTabSheet* const tabSheet = TabSheet;
    *this = source;
    TabSheet = tabSheet;
    Name = NormaliseName(Name);
}

void TCategory::LoadFromTextFile(TZTTextFile& file)
{
    for (std::string_view line; file.ReadBlockLine(kEndCategory, line);) {
        const std::string_view tag =
            FindTag({kTagName, kTagCaption, kTagVisible, kTagSelective, kTagFixed}, line);
        if (tag == kTagName)
            Name = NormaliseName(TagValue(line));
        else if (tag == kTagCaption)
            Caption = TagValue(line);
        else if (tag == kTagVisible)
            Visible = TagBool(line);
        else if (tag == kTagSelective)
            Selective = TagBool(line);
        else if (tag == kTagFixed)
            Fixed = TagBool(line);
    }
}

void TCategory::SaveToTextFile(TZTTextFile& file) const
{
    file.BeginBlock(kBeginCategory);
    file.WriteLine(kTagName, NormaliseName(Name));
    file.WriteLine(kTagCaption, Caption);
    file.WriteLine(kTagVisible, BoolToStr(Visible));
    file.WriteLine(kTagSelective, BoolToStr(Selective));
    file.WriteLine(kTagFixed, BoolToStr(Fixed));
    file.EndBlock(kEndCategory);
}

TCategory* TCategories::FindSearchResults() const
{
    TCategory* last = nullptr;
    for (TCategory& category : *this) {
        if (category.IsSearchResults)
            last = &category;
    }
    return last;
}

TCategory& TCategories::SearchResults() const
{
    TCategory* category = FindSearchResults();
    if (!category)
        throw Exception("Category: search results not present");
    return *category;
}

TCategory& TCategories::Add()
{
    return *items_.emplace_back(std::make_unique<TCategory>());
}

void TCategories::EnsureSearchResults()
{
    if (FindSearchResults())
        return;
    Add() = {.Name = std::string(kSearchResultsCategory),
             .Caption = "Search results",
             .Fixed = true,
             .Selective = false,
             .IsSearchResults = true};
}

void TCategories::Assign(const TCategories& source)
{
    if (&source == this)
        return;
    Clear();
    for (const TCategory& category : source)
        Add().Assign(category);
}

void TCategories::LoadFromTextFile(TZTTextFile& file)
{
    Clear();
    for (std::string_view line; file.ReadBlockLine(kEndCategories, line);) {
        if (line == kBeginCategory)
            Add().LoadFromTextFile(file);
    }
    EnsureSearchResults();
}

void TCategories::SaveToTextFile(TZTTextFile& file) const
{
    file.BeginBlock(kBeginCategories);
    for (const TCategory& category : *this) {
        if (!category.IsSearchResults)
            category.SaveToTextFile(file);
    }
    file.EndBlock(kEndCategories);
}

} // namespace pelmora
