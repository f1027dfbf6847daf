#pragma once

#include <vector>

namespace pelmora::toolbars {

/// The space between neighbouring toolbars, and between a toolbar and the end of its row.
inline constexpr int kToolBarGap = 2;

/// The lengths that a toolbar can take. A maximum of 0 is none.
struct TLengthLimits {
    int Min = 0;
    int Max = 0;

    int Clamp(int length) const;
};

/// A toolbar, measured along its row.
struct TRowSpan {
    int Start = 0;
    int Length = 0;
    TLengthLimits Limits = {};
    bool FullSize = false;
    /// The caller's own mark; it follows the span when the order changes.
    int Id = 0;

    int End() const { return Start + Length; }
    int Shrinkable() const { return Length - Limits.Min; }
    /// Negative without a maximum.
    int Growable() const { return Limits.Max - Length; }
};

/// The toolbars of one dock row as they slide, shrink, grow, push and swap, whichever way the row runs.
class TRowLayout {
public:
    int Start = 0;
    int End = 0;
    std::vector<TRowSpan> Spans;

    /// Removes overlaps and hands free room to the toolbars that lack some.
    void ArrangeRow();
    /// Takes a toolbar as near to the proposed bounds as its neighbours allow. It may leave overlaps for the
    /// next `ArrangeRow`. A toolbar that is still being put where it was stored takes no other's place.
    void MoveInRow(int index, int start, int length, bool maySwap = true);

private:
    int Last() const { return static_cast<int>(Spans.size()) - 1; }
    /// The free length between two neighbours, or between a span and the row's start (`first` null) or end
    /// (`second` null); 0 with neither. Negative for an overlap.
    int SpaceBetween(const TRowSpan* first, const TRowSpan* second) const;
    int SpaceBefore(int index) const;
    int SpaceAfter(int index) const;
    int TotalSpaceBefore(int index) const;
    int TotalGrowable(int first, int last) const;
    void Shift(int first, int last, int distance);
    void Grow(int index, int amount);

    /// Returns what is still needed.
    int SlideBack(int index, int need);
    void MakeRoom(int index, int need);
    void HandOutRoom(int index, int room);
    void GrowIntoRoomBefore(int index);

    void MoveTowardsStart(int index, int need, bool maySwap);
    int TakeFromEarlier(int index, int need);
    void MoveTowardsEnd(int index, int need);
    void GiveToEarlier(int index, int need);
    void Lengthen(int index, int need);
};

/// A row, measured across the dock, as a dragged toolbar finds it.
struct TRowBand {
    int Start = 0;
    int End = 0;
    int ToolBarCount = 0;
    bool Accepts = true;
};

/// Where a dragged toolbar goes. A new row is inserted at `Row` while the toolbar's own is still there.
struct TRowChange {
    enum TKind { rcStay, rcJoin, rcNewRow };

    TKind Kind = rcStay;
    int Row = 0;

    friend bool operator==(const TRowChange&, const TRowChange&) = default;
};

/// `position` is the proposed position, across the dock, of a toolbar that stands in the row `own`.
TRowChange ChooseRow(const std::vector<TRowBand>& rows, int own, int position);

} // namespace pelmora::toolbars
