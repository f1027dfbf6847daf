#include "kit/toolbars/layout/Overflow.h"

#include <algorithm>

namespace pelmora::toolbars {

void TOverflow::Reflow(int room)
{
    std::erase_if(Hidden, [this](int index) { return !Items[index].Visible; });
    HideOrphan();

    int free = room;
    bool anyShown = false;
    for (int index = 0; index < std::ssize(Items); ++index) {
        if (IsShown(index)) {
            free -= Items[index].Size;
            anyShown = true;
        }
    }
    if (!anyShown)
        Refill(free);
    else if (free > 0)
        BringBack(free);
    else
        GiveWay(-free);
}

void TOverflow::Promote(int index)
{
    std::erase(Priority, index);
    Priority.insert(Priority.begin(), index);
    if (!IsHidden(index))
        return;
    if (const auto separator = SeparatorToReturnWith(index); separator && !Items[index].Separator)
        std::erase(Hidden, *separator);
    std::erase(Hidden, index);
}

bool TOverflow::IsHidden(int index) const
{
    return std::ranges::find(Hidden, index) != Hidden.end();
}

TOverflow::TGroup TOverflow::GroupOf(int index, bool skipHiddenSeparators) const
{
    TGroup group;
    const auto scan = [&](int step) -> std::optional<int> {
        for (int i = index + step; i >= 0 && i < std::ssize(Items); i += step) {
            if (!Items[i].Separator)
                group.AnyShown |= IsShown(i);
            else if (skipHiddenSeparators ? IsShown(i) : Items[i].Visible)
                return i;
        }
        return std::nullopt;
    };
    group.Before = scan(-1);
    group.After = scan(1);
    return group;
}

std::optional<int> TOverflow::SeparatorToReturnWith(int index) const
{
    const TGroup group = GroupOf(index, false);
    for (const auto& separator : {group.Before, group.After})
        if (!group.AnyShown && separator && IsHidden(*separator))
            return separator;
    return std::nullopt;
}

// The last control shown does not stay without the separator that opens its group.
void TOverflow::HideOrphan()
{
    for (int index = static_cast<int>(Items.size()) - 1; index >= 0; --index) {
        if (Items[index].Separator || !IsShown(index))
            continue;
        if (const auto before = GroupOf(index, false).Before; before && IsHidden(*before))
            Hidden.push_back(index);
        return;
    }
}

void TOverflow::Refill(int free)
{
    while (!Hidden.empty() && Items[Hidden.back()].Size <= free) {
        free -= Items[Hidden.back()].Size;
        Hidden.pop_back();
    }
}

void TOverflow::BringBack(int free)
{
    while (free > 0) {
        const auto last = std::find_if(Hidden.rbegin(), Hidden.rend(),
                                       [this](int index) { return !Items[index].Separator; });
        // Groups that come back in another order than they went can leave a separator behind.
        if (last == Hidden.rend())
            return Refill(free);
        const int index = *last;
        const auto separator = SeparatorToReturnWith(index);
        const int size = Items[index].Size + (separator ? Items[*separator].Size : 0);
        if (size > free)
            return;
        std::erase_if(Hidden, [&](int hidden) { return hidden == index || hidden == separator; });
        free -= size;
    }
}

void TOverflow::GiveWay(int excess)
{
    const auto hide = [&](int index) {
        Hidden.push_back(index);
        excess -= Items[index].Size;
    };
    for (auto next = Priority.rbegin(); next != Priority.rend() && excess > 0; ++next) {
        if (Items[*next].Separator || !IsShown(*next))
            continue;
        hide(*next);
        const TGroup group = GroupOf(*next, true);
        if (const auto separator = group.Before ? group.Before : group.After; separator && !group.AnyShown)
            hide(*separator);
    }
}

} // namespace pelmora::toolbars
