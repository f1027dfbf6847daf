#include "model/ClassEntities.h"

#include "storage/ClassZTTextFile.h"

#include <unordered_set>

namespace pelmora {

TEntities::TEntities(bool owns, TZirozuzOvez* book, TEntities* viewList)
    : TObjectList("Entities "), owns_(owns), book_(book), viewList_(viewList)
{
}

void TEntities::RequireOwnership() const
{
    if (!owns_)
        throw Exception("TEntities.add: object does not own entities");
}

TEntity& TEntities::Add()
{
    return AddEntity(std::make_unique<TEntity>());
}

TEntity& TEntities::AddCopy(const TEntity& item)
{
    TEntity& copy = Add();
    copy.Assign(item);
    return copy;
}

TEntity& TEntities::AddEntity(std::unique_ptr<TEntity> item)
{
    RequireOwnership();
    item->book_ = book_;
    items_.push_back({item.release(), TEntityDeleter{.Owns = true}});
    return *items_.back();
}

void TEntities::AddAllFrom(TEntities& source)
{
    RequireOwnership();
    source.RequireOwnership();
    if (&source == this)
        return;
    for (TEntity& item : source)
        item.book_ = book_;
    items_.insert(items_.end(), std::move_iterator(source.items_.begin()),
                  std::move_iterator(source.items_.end()));
    source.Clear();
}

void TEntities::AddExisting(TEntity& item)
{
    if (owns_)
        throw Exception("TEntities.AddExisting: object owns its entities");
    item.book_ = book_;
    items_.emplace_back(&item);
}

void TEntities::Delete(int index)
{
    CheckIndex(index, "delete");
    TEntity* const item = items_[index].get();
    if (viewList_)
        viewList_->DeleteItems({&item, 1});
    items_.erase(items_.begin() + index);
}

void TEntities::DeleteItems(std::span<TEntity* const> items)
{
    if (viewList_)
        viewList_->DeleteItems(items);
    const std::unordered_set<TEntity*> doomed(items.begin(), items.end());
    std::erase_if(items_, [&](const auto& item) { return doomed.contains(item.get()); });
}

std::unique_ptr<TEntity> TEntities::Remove(const TEntity& item)
{
    if (viewList_)
        viewList_->Remove(item);
    auto taken = Extract(item);
    return std::unique_ptr<TEntity>(owns_ ? taken.release() : nullptr);
}

void TEntities::Clear()
{
    if (viewList_)
        viewList_->Clear();
    items_.clear();
}

bool TEntities::Filter(std::string_view text, std::string_view category, std::string_view attrName,
                       bool caseSensitive, bool fromStart)
{
    if (!viewList_)
        throw Exception("TEntities.Filter: object has no view list");
    viewList_->Clear();
    const TSearchText searched(text, caseSensitive, fromStart);
    for (TEntity& item : *this) {
        if (item.InCategory(category) && item.Matches(searched, attrName))
            viewList_->AddExisting(item);
    }
    return viewList_->Count() > 0;
}

bool TEntities::AnyInCategory(std::string_view name) const
{
    return name.empty() ||
           std::ranges::any_of(*this, [name](const TEntity& item) { return item.InCategory(name); });
}

std::size_t TEntities::TextSize() const
{
    TZTTextFile text;
    WriteToText(text);
    return text.TextLength();
}

void TEntities::ReadFromText(TZTTextFile& file)
{
    const TEntity::TCategoryNames categories = TEntity::CategoryNames();
    for (std::string_view line; file.ReadBlockLine(kEndEntities, line);) {
        if (line == kBeginEntity)
            Add().ReadFromText(file, categories);
    }
}

void TEntities::WriteToText(TZTTextFile& file) const
{
    file.BeginBlock(kBeginEntities);
    for (const TEntity& item : *this)
        item.WriteToText(file);
    file.EndBlock(kEndEntities);
}

} // namespace pelmora
