#include "platform/ui/NameOrder.h"

#include "platform/ui/Strings.h"

#include <algorithm>
#include <numeric>

namespace pelmora {

std::vector<std::size_t> TNameOrder::Sort(const std::vector<std::string_view>& names)
{
    const std::size_t knownBefore = ranked_.size();
    if (names.size() > byName_.bucket_count())
        byName_.reserve(names.size());
    std::vector<const TKnownName*> entries;
    entries.reserve(names.size());
    for (const std::string_view name : names)
        entries.push_back(&Learn(name));
    if (ranked_.size() > knownBefore)
        RankFrom(knownBefore);

    // A counting sort by rank.
    std::vector<std::size_t> starts(ranked_.size() + 1);
    for (const TKnownName* entry : entries)
        ++starts[entry->Rank + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order[starts[entries[i]->Rank]++] = i;
    return order;
}

bool TNameOrder::Less(std::string_view left, std::string_view right) const
{
    return KeyOf(left) < KeyOf(right);
}

std::vector<std::size_t> TNameOrder::SortOnce(std::span<const std::string_view> names)
{
    const QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (const std::string_view name : names)
        keys.push_back(KeyOf(collator, name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order,
                             [&](std::size_t left, std::size_t right) { return keys[left] < keys[right]; });
    return order;
}

QCollatorSortKey TNameOrder::KeyOf(const QCollator& collator, std::string_view name)
{
    // The collator's own switch for case has no effect on keys in the C locale.
    return collator.sortKey(ToQString(name).toCaseFolded());
}

const TNameOrder::TKnownName& TNameOrder::Learn(std::string_view name)
{
    if (const auto found = byName_.find(name); found != byName_.end())
        return *found->second;
    TKnownName& entry = known_.emplace_back(std::string(name), KeyOf(name));
    byName_.emplace(entry.Name, &entry);
    ranked_.push_back(&entry);
    return entry;
}

void TNameOrder::RankFrom(std::size_t firstNew)
{
    const auto less = [](const TKnownName* left, const TKnownName* right) { return left->Key < right->Key; };
    const auto middle = ranked_.begin() + static_cast<std::ptrdiff_t>(firstNew);
    std::stable_sort(middle, ranked_.end(), less);
    std::inplace_merge(ranked_.begin(), middle, ranked_.end(), less);
    for (std::size_t rank = 0; rank < ranked_.size(); ++rank)
        ranked_[rank]->Rank = rank;
}

} // namespace pelmora
