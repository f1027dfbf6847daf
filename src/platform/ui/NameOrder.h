#pragma once

#include <QCollator>

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelmora {

/// Orders names without regard to case, as the user's language does. Collating is slow, so every name is
/// collated once and keeps its rank among the names seen so far.
class TNameOrder {
public:
    /// The indexes of the names in sorted order. Equal names keep their order.
    std::vector<std::size_t> Sort(const std::vector<std::string_view>& names);
    /// The same for names that are sorted once: nothing is kept for later, which makes it quicker.
    static std::vector<std::size_t> SortOnce(std::span<const std::string_view> names);
    bool Less(std::string_view left, std::string_view right) const;

private:
    struct TKnownName {
        std::string Name;
        QCollatorSortKey Key;
        std::size_t Rank = 0;
    };

    static QCollatorSortKey KeyOf(const QCollator& collator, std::string_view name);
    QCollatorSortKey KeyOf(std::string_view name) const { return KeyOf(collator_, name); }
    const TKnownName& Learn(std::string_view name);
    void RankFrom(std::size_t firstNew);

    QCollator collator_;
    std::deque<TKnownName> known_;
    std::unordered_map<std::string_view, const TKnownName*> byName_;
    std::vector<TKnownName*> ranked_;
};

} // namespace pelmora
