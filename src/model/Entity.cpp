#include "model/ClassEntities.h"

#include "model/ClassZirozuzovez.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

#include <algorithm>

namespace pelmora {

void TEntity::Assign(const TEntity& source)
{
    if (&source == this)
        return;
    ID = source.ID;
    book_ = source.book_;
    categories_ = source.categories_;
    emptyValuesRead_ = source.emptyValuesRead_;
    values_.clear();
    values_.reserve(source.values_.size());
    for (const auto& value : source.values_)
        AddInstance().Assign(*value);
}

TAttributeInstance& TEntity::GetInstance(int index) const
{
    if (index < 0 || index >= InstanceCount())
        throw Exception("List index: " + std::to_string(index) + " out of bounds");
    return *values_[index];
}

TAttributeInstance& TEntity::AddInstance()
{
    return *values_.emplace_back(std::make_unique<TAttributeInstance>());
}

void TEntity::DeleteInstance(int index)
{
    const TAttributeInstance* doomed = &GetInstance(index);
    std::erase_if(values_, [doomed](const auto& value) { return value.get() == doomed; });
}

TAttributeInstance* TEntity::FindInstance(std::string_view name) const
{
    name = Trim(name);
    for (const auto& value : values_) {
        if (SameText(value->AttributeName(), name))
            return value.get();
    }
    return nullptr;
}

std::string_view TEntity::ValueText(std::string_view name) const
{
    const TAttributeInstance* value = FindInstance(name);
    return value ? value->TextView() : std::string_view();
}

TAttributeInstance& TEntity::FindOrCreateInstance(std::string_view name)
{
    if (TAttributeInstance* found = FindInstance(name))
        return *found;
    return CreateInstance(name);
}

TAttributeInstance& TEntity::CreateInstance(std::string_view name)
{
    TAttributeInstance& value = AddInstance();
    value.SetAttributeName(name);
    value.SetText("");
    return value;
}

TAttributeInstance* TEntity::InstanceForAttrIndex(int index)
{
    return Attributes->IndexInRange(index) ? &FindOrCreateInstance(Attributes->GetItems(index).Name)
                                           : nullptr;
}

std::string TEntity::GetCategoryFromIndex(int index) const
{
    if (index < 0 || index >= CategoryCount())
        throw Exception("Internal error in TEntity.GetCategoryFromIndex:\rCategory index out of bounds");
    return std::string(Trim(categories_[index]));
}

TCategory* TEntity::GetCategoryObject(int index) const
{
    return pelmora::Categories->FindByName(GetCategoryFromIndex(index));
}

int TEntity::IndexOfCategory(std::string_view name) const
{
    for (int index = 0; index < CategoryCount(); ++index) {
        if (SameNormalName(categories_[index], name))
            return index;
    }
    return -1;
}

bool TEntity::InCategory(std::string_view name) const
{
    name = Trim(name);
    return name.empty() || SameText(name, kAllCategory) || IndexOfCategory(name) >= 0;
}

void TEntity::AddCategory(std::string_view name)
{
    if (!InCategory(name) && pelmora::Categories->Exists(name))
        categories_.emplace_back(name);
}

void TEntity::RemoveCategory(std::string_view name)
{
    if (const int index = IndexOfCategory(name); index >= 0)
        categories_.erase(categories_.begin() + index);
}

bool TEntity::Matches(std::string_view text, std::string_view attrName, bool caseSensitive,
                      bool fromStart) const
{
    return Matches(TSearchText(text, caseSensitive, fromStart), attrName);
}

bool TEntity::Matches(const TSearchText& text, std::string_view attrName) const
{
    // Looking up the definition is the dearest test, so it is left for the hits.
    return std::ranges::any_of(values_, [&](const auto& value) {
        return (attrName.empty() || value->AttributeName() == attrName) && value->Match(text) &&
               value->Definition();
    });
}

std::string TEntity::DisplayName() const
{
    const int places = (book_ ? book_ : ZirozuzOvez)->CountListAtt;
    std::string name;
    int placesUsed = 0;
    std::optional<std::unordered_set<std::string_view>> known;
    for (const TAttribute& attribute : *Attributes) {
        const TAttributeInstance* value = FindInstance(attribute.Name);
        if (!value)
            RememberEmptyValueRead(attribute.Name, known);
        if (attribute.Visible) {
            const std::string_view line = value ? value->FirstLine() : std::string_view();
            if (!Trim(line).empty()) {
                name.append(name.empty() ? "" : ", ");
                AppendAsUtf8(name, line, value->StoredLines());
            }
            ++placesUsed;
        }
        if (placesUsed >= places && !name.empty())
            break;
    }
    return name.empty() ? "<no name>" : std::string(Trim(name));
}

void TEntity::RememberEmptyValueRead(const std::string& name,
                                     std::optional<std::unordered_set<std::string_view>>& known) const
{
    // Only the names of earlier display names can come again. A search of many of them for each attribute
    // would grow with the square of the attributes, so past a few they go into a set, once for the call.
    constexpr std::size_t kLongestSearch = 32;
    if (emptyValuesRead_.size() <= kLongestSearch) {
        if (std::ranges::find(emptyValuesRead_, name) == emptyValuesRead_.end())
            emptyValuesRead_.push_back(name);
        return;
    }
    if (!known) {
        // The set looks at the strings of the list, which must stay where they are for the rest of the call.
        emptyValuesRead_.reserve(emptyValuesRead_.size() + static_cast<std::size_t>(Attributes->Count()));
        known.emplace(emptyValuesRead_.begin(), emptyValuesRead_.end());
    }
    if (known->insert(name).second)
        emptyValuesRead_.push_back(name);
}

std::string TEntity::AsText(bool withCaptions) const
{
    std::vector<std::string> slots(Attributes->Count());
    const auto fill = [&](const TAttribute* attribute, std::string_view text) {
        if (!attribute || !attribute->Visible)
            return;
        std::string& slot = slots[attribute->Index()];
        slot.clear();
        if (withCaptions) {
            AppendAsUtf8(slot, attribute->Caption);
            slot += ": ";
        }
        AppendAsUtf8(slot, text);
    };
    for (const std::string& name : emptyValuesRead_)
        fill(Attributes->FindByName(name), "");
    for (const auto& value : values_)
        fill(value->Definition(), value->TextView());

    std::string text;
    for (const std::string& slot : slots) {
        if (!slot.empty())
            text.append(text.empty() ? "" : kLineBreak).append(slot);
    }
    return text;
}

TEntity::TCategoryNames TEntity::CategoryNames()
{
    TCategoryNames names;
    for (const TCategory& category : *pelmora::Categories)
        names.insert(NormaliseName(category.Name));
    return names;
}

void TEntity::ReadFromText(TZTTextFile& file)
{
    ReadFromText(file, CategoryNames());
}

void TEntity::ReadFromText(TZTTextFile& file, const TCategoryNames& categories)
{
    ClearCategories();
    for (std::string_view line; file.ReadBlockLine(kEndEntity, line);) {
        if (line.empty())
            continue;
        if (line == kBeginValue)
            AddInstance().ReadFromText(file);
        else if (Contains(kTagCategory, line)) {
            // As AddCategory does, with the names of the book at hand.
            std::string name = RemoveSubstring(kTagCategory, line);
            if (!InCategory(name) && categories.contains(NormaliseName(name)))
                categories_.push_back(std::move(name));
        } else if (Contains(kTagId, line))
            ID = RemoveSubstring(kTagId, line);
    }
}

void TEntity::WriteToText(TZTTextFile& file) const
{
    file.BeginBlock(kBeginEntity);
    for (const std::string& category : categories_)
        file.WriteLine(kTagCategory, Trim(category));
    for (const auto& value : values_)
        value->WriteToText(file);
    file.EndBlock(kEndEntity);
}

} // namespace pelmora
