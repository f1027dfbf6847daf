#pragma once

#include <optional>
#include <vector>

namespace pelmora::toolbars {

struct TOverflowItem {
    int Size = 0;
    bool Separator = false;
    bool Visible = true;
};

/// Decides which controls of a toolbar give way when it is short of room. Separators go and come with the
/// group that they close.
class TOverflow {
public:
    std::vector<TOverflowItem> Items;
    /// Indexes of all items; the last is hidden first.
    std::vector<int> Priority;
    /// Indexes in the order of hiding; the last comes back first.
    std::vector<int> Hidden;

    /// Hides or brings back items until those shown fit into `room`.
    void Reflow(int room);
    /// Brings the item back whatever the room, and makes it the last to be hidden.
    void Promote(int index);

private:
    /// The separators round an item, and whether anything between them is shown.
    struct TGroup {
        std::optional<int> Before;
        std::optional<int> After;
        bool AnyShown = false;
    };

    bool IsHidden(int index) const;
    bool IsShown(int index) const { return Items[index].Visible && !IsHidden(index); }
    TGroup GroupOf(int index, bool skipHiddenSeparators) const;
    std::optional<int> SeparatorToReturnWith(int index) const;
    void HideOrphan();
    void Refill(int free);
    void BringBack(int free);
    void GiveWay(int excess);
};

} // namespace pelmora::toolbars
