#pragma once

#include "model/ObjectList.h"

#include <string>
#include <string_view>

namespace pelmora {

class TZTTextFile;

namespace pages {
class TKitTabSheet;
}

/// Every item counts as a member of this category.
inline constexpr std::string_view kAllCategory = "all";
/// The built-in category whose members are the hits of the last search.
inline constexpr std::string_view kSearchResultsCategory = "searchresults";

/// The definition of one group of items.
class TCategory {
public:
    /// Items refer to their categories by this name, normalised.
    std::string Name = "newcategory";
    std::string Caption = "New";
    bool Visible = true;
    /// The user may not remove it.
    bool Fixed = false;
    /// Its tab lists only its members; otherwise it lists every item.
    bool Selective = true;
    /// Never saved.
    bool IsSearchResults = false;
    /// Kept here by the main window, which owns it; the model never looks at it.
    pages::TKitTabSheet* TabSheet = nullptr;

    /// Copies all but the tab sheet.
    void Assign(const TCategory& source);
    bool SameName(std::string_view name) const { return SameNormalName(Name, name); }

    void LoadFromTextFile(TZTTextFile& file);
    void SaveToTextFile(TZTTextFile& file) const;
};

/// The categories of a book, in the order of their tabs.
class TCategories : public TDefinitionList<TCategory> {
public:
    TCategories() : TDefinitionList("TCategories.") {}

    bool IsValidIndex(int index) const { return IndexInRange(index); }
    bool Exists(std::string_view name) const { return FindByName(name) != nullptr; }
    /// Throws when there is none; every loaded book has it.
    TCategory& SearchResults() const;

    TCategory& Add();
    /// Appends the search-results category unless the list has it.
    void EnsureSearchResults();
    /// Replaces the categories by copies of the source's.
    void Assign(const TCategories& source);
    void Swap(TCategories& other) { items_.swap(other.items_); }

    /// Replaces the categories, and appends the search results.
    void LoadFromTextFile(TZTTextFile& file);
    void SaveToTextFile(TZTTextFile& file) const;

private:
    TCategory* FindSearchResults() const;
};

/// The categories of the open book, set for as long as the document lives.
inline TCategories* Categories = nullptr;

} // namespace pelmora
