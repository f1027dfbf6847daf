#pragma once

#include "platform/system/Exception.h"
#include "storage/ConstantsZirozuzovez.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// An ordered list of objects that keep their addresses, with every index checked.
/// As with a pointer, a constant list does not make its elements constant.
template <typename T, typename Pointer = std::unique_ptr<T>>
class TObjectList {
public:
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        TIterator() = default;
        explicit TIterator(const Pointer* slot) : slot_(slot) {}

        T& operator*() const { return **slot_; }
        T* operator->() const { return slot_->get(); }
        TIterator& operator++() { return *this = TIterator(slot_ + 1); }
        TIterator operator++(int) { return TIterator(slot_++); }
        bool operator==(const TIterator&) const = default;

    private:
        const Pointer* slot_ = nullptr;
    };

    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    TIterator begin() const { return TIterator(items_.data()); }
    TIterator end() const { return TIterator(items_.data() + items_.size()); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IndexInRange(int index) const { return index >= 0 && index < Count(); }

    T& GetItems(int index) const
    {
        CheckIndex(index, "GetItems");
        return *items_[index];
    }

    /// -1 for null and for an object that is not in the list.
    int IndexOf(const T* item) const
    {
        const auto slot = std::ranges::find(items_, item, &Pointer::get);
        return slot == items_.end() ? -1 : static_cast<int>(slot - items_.begin());
    }

protected:
    explicit TObjectList(std::string_view errorPrefix) : errorPrefix_(errorPrefix) {}
    ~TObjectList() = default;

    void CheckIndex(int index, std::string_view operation) const
    {
        if (!IndexInRange(index))
            throw Exception(std::string(errorPrefix_).append(operation) +
                            "(index) out of range: " + std::to_string(index));
    }

    /// Null when the object is not in the list.
    Pointer Extract(const T& item)
    {
        const int index = IndexOf(&item);
        if (index < 0)
            return nullptr;
        Pointer taken = std::move(items_[index]);
        items_.erase(items_.begin() + index);
        return taken;
    }

    std::vector<Pointer> items_;

private:
    std::string_view errorPrefix_;
};

/// An owning list of definitions that have a Name and that the user puts in order.
template <typename T>
class TDefinitionList : public TObjectList<T> {
public:
    /// The first with that name, compared normalised, or null.
    T* FindByName(std::string_view name) const
    {
        for (T& item : *this) {
            if (SameNormalName(item.Name, name))
                return &item;
        }
        return nullptr;
    }

    void Delete(int index)
    {
        this->CheckIndex(index, "delete");
        this->items_.erase(this->items_.begin() + index);
    }

    /// Hands the object to the caller; null when it is not in the list.
    std::unique_ptr<T> Remove(const T& item) { return this->Extract(item); }

    void Move(int curIndex, int newIndex)
    {
        this->CheckIndex(curIndex, "move");
        this->CheckIndex(newIndex, "move");
        std::unique_ptr<T> moved = Remove(this->GetItems(curIndex));
        this->items_.insert(this->items_.begin() + newIndex, std::move(moved));
    }

    void Clear() { this->items_.clear(); }

protected:
    using TObjectList<T>::TObjectList;
};

} // namespace pelmora
