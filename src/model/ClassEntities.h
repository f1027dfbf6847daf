#pragma once

#include "model/ClassAttributeInstance.h"
#include "model/ObjectList.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pelmora {

class TCategory;
class TZirozuzOvez;

/// One item of the address book: its values and the names of its categories.
/// It looks up definitions in the open book's Attributes and Categories.
class TEntity {
public:
    /// Read from a book file, but never written.
    std::string ID = "default";

    /// The document of the list that the item was last added to, or null.
    TZirozuzOvez* Book() const { return book_; }
    void Assign(const TEntity& source);

    /// Values are kept in the order of their creation, and keep their addresses.
    int InstanceCount() const { return static_cast<int>(values_.size()); }
    TAttributeInstance& GetInstance(int index) const;
    TAttributeInstance& AddInstance();
    void DeleteInstance(int index);
    void ClearInstances() { values_.clear(); }

    /// The first value of that attribute, or null.
    TAttributeInstance* FindInstance(std::string_view name) const;
    /// Its text, empty when there is none. For reading, this spares the empty values that the next two make.
    std::string_view ValueText(std::string_view name) const;
    TAttributeInstance& FindOrCreateInstance(std::string_view name);
    /// Appends an empty value, as `FindOrCreateInstance` does when it finds none.
    TAttributeInstance& CreateInstance(std::string_view name);
    /// Null when no attribute has that position.
    TAttributeInstance* InstanceForAttrIndex(int index);

    /// The names as they were added.
    const std::vector<std::string>& Categories() const { return categories_; }
    int CategoryCount() const { return static_cast<int>(categories_.size()); }
    /// The name, trimmed.
    std::string GetCategoryFromIndex(int index) const;
    /// Null when the book no longer defines it.
    TCategory* GetCategoryObject(int index) const;
    int IndexOfCategory(std::string_view name) const;
    /// Every item is in "all" and in the category without a name.
    bool InCategory(std::string_view name) const;
    /// Does nothing when the item is in it already or the book does not define it.
    void AddCategory(std::string_view name);
    void RemoveCategory(std::string_view name);
    void ClearCategories() { categories_.clear(); }

    /// Searches the values whose attributes are defined: all, or that of the given normalised name.
    bool Matches(std::string_view text, std::string_view attrName, bool caseSensitive, bool fromStart) const;
    bool Matches(const TSearchText& text, std::string_view attrName) const;
    /// The first lines of the first visible values, or "<no name>". In UTF-8, each value read as its box
    /// shows it, as a book may hold values of both encodings.
    std::string DisplayName() const;
    /// The visible values in the order of their attributes, joined by CR LF. In UTF-8, each caption and
    /// value read as its label or box shows it.
    std::string AsText(bool withCaptions) const;

    void ReadFromText(TZTTextFile& file);
    void WriteToText(TZTTextFile& file) const;

private:
    friend class TEntities;

    /// The normalised names of the open book's categories.
    using TCategoryNames = std::unordered_set<std::string>;
    static TCategoryNames CategoryNames();
    /// A load reads the names once for all its items, rather than searching the categories for each.
    void ReadFromText(TZTTextFile& file, const TCategoryNames& categories);

    std::vector<std::unique_ptr<TAttributeInstance>> values_;
    std::vector<std::string> categories_;
    TZirozuzOvez* book_ = nullptr;
    /// The attributes without a value that DisplayName has read. Reading a value brings it into being, which
    /// only AsText can tell; these names stand in for those empty values, and keep to their attributes
    /// when the attributes are put in another order.
    mutable std::vector<std::string> emptyValuesRead_;

    void RememberEmptyValueRead(const std::string& name,
                                std::optional<std::unordered_set<std::string_view>>& known) const;
};

/// Frees an item only for the list that owns it.
struct TEntityDeleter {
    bool Owns = false;

    void operator()(TEntity* item) const
    {
        if (Owns)
            delete item;
    }
};

/// A list of items that either owns them or is a view of items owned elsewhere.
/// An item that leaves a list leaves that list's view list too, so the view never dangles.
class TEntities : public TObjectList<TEntity, std::unique_ptr<TEntity, TEntityDeleter>> {
public:
    /// The view list is the one that Filter fills; it must outlive this list.
    explicit TEntities(bool owns, TZirozuzOvez* book = nullptr, TEntities* viewList = nullptr);
    ~TEntities() { Clear(); }

    bool Owns() const { return owns_; }

    /// These four are for an owning list, and throw on a view.
    TEntity& Add();
    TEntity& AddCopy(const TEntity& item);
    TEntity& AddEntity(std::unique_ptr<TEntity> item);
    /// Moves all items of another owning list to the end of this one, in linear time.
    void AddAllFrom(TEntities& source);
    /// For a view; throws on an owning list.
    void AddExisting(TEntity& item);

    void Delete(int index);
    /// Deletes many items in one pass, ignoring those that are not in the list.
    void DeleteItems(std::span<TEntity* const> items);
    /// Takes the item out and hands it to the caller; null when this list does not own it.
    std::unique_ptr<TEntity> Remove(const TEntity& item);
    void Clear();
    /// Exchanges the items alone, with a list of the same kind.
    void Swap(TEntities& other) { items_.swap(other.items_); }

    /// Refills the view list with the items of the category that match, and tells whether there are any.
    bool Filter(std::string_view text, std::string_view category, std::string_view attrName,
                bool caseSensitive, bool fromStart);
    /// True for an empty name, also in an empty list.
    bool AnyInCategory(std::string_view name) const;
    /// The number of bytes that the list takes in a plain book file.
    std::size_t TextSize() const;

    void ReadFromText(TZTTextFile& file);
    void WriteToText(TZTTextFile& file) const;

private:
    void RequireOwnership() const;

    bool owns_;
    TZirozuzOvez* book_;
    TEntities* viewList_;
};

} // namespace pelmora
