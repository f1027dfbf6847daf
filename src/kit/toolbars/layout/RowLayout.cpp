#include "kit/toolbars/layout/RowLayout.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora::toolbars {

namespace {

/// A toolbar dragged this near to the start of the one before it takes its place.
constexpr int kSwapReach = 5;
/// A toolbar dragged between these distances off its row gets a row of its own.
constexpr int kNewRowNear = 3;
constexpr int kNewRowFar = 5;

} // namespace

int TLengthLimits::Clamp(int length) const
{
    return std::max(Min, Max > 0 ? std::min(Max, length) : length);
}

int TRowLayout::SpaceBetween(const TRowSpan* first, const TRowSpan* second) const
{
    if (!first && !second)
        return 0;
    return (second ? second->Start : End) - (first ? first->End() : Start) - kToolBarGap;
}

int TRowLayout::SpaceBefore(int index) const
{
    return SpaceBetween(index > 0 ? &Spans[index - 1] : nullptr, &Spans[index]);
}

int TRowLayout::SpaceAfter(int index) const
{
    return SpaceBetween(&Spans[index], index < Last() ? &Spans[index + 1] : nullptr);
}

int TRowLayout::TotalSpaceBefore(int index) const
{
    int space = 0;
    for (int i = 0; i <= index; ++i)
        space += SpaceBefore(i);
    return space;
}

int TRowLayout::TotalGrowable(int first, int last) const
{
    int amount = 0;
    for (int i = first; i <= last; ++i)
        amount += std::max(0, Spans[i].Growable());
    return amount;
}

void TRowLayout::Shift(int first, int last, int distance)
{
    for (int i = first; i <= last; ++i)
        Spans[i].Start += distance;
}

void TRowLayout::Grow(int index, int amount)
{
    Spans[index].Length = Spans[index].Limits.Clamp(Spans[index].Length + amount);
}

void TRowLayout::ArrangeRow()
{
    if (Spans.empty())
        return;
    if (TRowSpan& first = Spans.front(); first.FullSize) {
        first.Start = Start + kToolBarGap;
        first.Length = std::max(0, End - Start - 2 * kToolBarGap);
        first.Limits = {first.Length, first.Length};
        return;
    }

    for (int i = 0; i <= Last(); ++i) {
        if (const int space = SpaceAfter(i); space < 0)
            MakeRoom(i, -space);
        else
            HandOutRoom(i, space);
        GrowIntoRoomBefore(i);
    }
    for (int i = 0; i <= Last(); ++i)
        Spans[i].Start -= std::min(0, SpaceBefore(i));
    MakeRoom(Last(), -SpaceAfter(Last()));
}

int TRowLayout::SlideBack(int index, int need)
{
    for (int j = index; j >= 0 && need > 0; --j) {
        const int step = std::clamp(SpaceBefore(j), 0, need);
        Shift(j, index, -step);
        need -= step;
    }
    return need;
}

void TRowLayout::MakeRoom(int index, int need)
{
    need = SlideBack(index, need);
    for (int j = index; j >= 0 && need > 0; --j) {
        const int step = std::clamp(Spans[j].Shrinkable(), 0, need);
        Grow(j, -step);
        Shift(j + 1, index, -step);
        need -= step;
    }
}

void TRowLayout::HandOutRoom(int index, int room)
{
    for (int j = index; j >= 0 && room > 0; --j) {
        const int step = std::min(Spans[j].Growable(), room);
        if (step > 0) {
            Grow(j, step);
            Shift(j + 1, index, step);
        }
        room -= step;
    }
}

void TRowLayout::GrowIntoRoomBefore(int index)
{
    int wanted = Spans[index].Growable();
    for (int j = index; j >= 0 && wanted > 0; --j) {
        const int step = std::clamp(SpaceBefore(j), 0, wanted);
        Shift(j, index, -step);
        Grow(j, step);
        wanted -= step;
    }
}

void TRowLayout::MoveInRow(int index, int start, int length, bool maySwap)
{
    TRowSpan& span = Spans[index];
    if (start < span.Start) {
        start = std::max(start, Start + kToolBarGap);
        if (index > 0)
            return MoveTowardsStart(index, span.Start - start, maySwap);
    } else if (start > span.Start) {
        return MoveTowardsEnd(index, start - span.Start);
    } else if (length > span.Length) {
        return Lengthen(index, span.Limits.Clamp(length) - span.Length);
    }
    span.Start = start;
    span.Length = span.Limits.Clamp(length);
}

void TRowLayout::MoveTowardsStart(int index, int need, bool maySwap)
{
    need = SlideBack(index, need);
    if (SpaceAfter(Last()) < 1)
        need = TakeFromEarlier(index, need);
    if (maySwap && need > 0 && Spans[index - 1].Start + kSwapReach >= Spans[index].Start - need) {
        std::swap(Spans[index - 1], Spans[index]);
        ArrangeRow();
    }
}

// In a full row the toolbars before the dragged one shrink, and it and those after it grow by as much.
int TRowLayout::TakeFromEarlier(int index, int need)
{
    for (int j = index - 1; j >= 0 && need > 0; --j) {
        int rest = std::clamp(Spans[j].Shrinkable(), 0, std::min(need, TotalGrowable(index, Last())));
        need -= rest;
        Grow(j, -rest);
        Shift(j + 1, index - 1, -rest);
        for (int k = index; k <= Last() && rest > 0; ++k) {
            const int step = std::clamp(Spans[k].Growable(), 0, rest);
            Spans[k].Start -= step;
            Grow(k, step);
            rest -= step;
        }
    }
    return need;
}

void TRowLayout::MoveTowardsEnd(int index, int need)
{
    for (int j = index; j <= Last() && need > 0; ++j) {
        const int step = std::clamp(SpaceAfter(j), 0, need);
        Shift(index, j, step);
        need -= step;
    }
    if (TotalSpaceBefore(index) <= 0)
        GiveToEarlier(index, std::min(need, TotalGrowable(0, index - 1)));
}

// In a full row the dragged toolbar and those after it shrink, and the ones before it grow by as much.
void TRowLayout::GiveToEarlier(int index, int need)
{
    for (int j = Last(); j >= index && need > 0; --j) {
        int rest = std::clamp(Spans[j].Shrinkable(), 0, need);
        need -= rest;
        Grow(j, -rest);
        Spans[j].Start += rest;
        Shift(index + 1, j - 1, rest);
        for (int k = index - 1; k >= 0 && rest > 0; --k) {
            const int step = std::clamp(Spans[k].Growable(), 0, rest);
            Grow(k, step);
            Shift(k + 1, index - 1, step);
            rest -= step;
        }
    }
}

void TRowLayout::Lengthen(int index, int need)
{
    for (int j = index; j <= Last() && need > 0; ++j) {
        const int step = std::clamp(SpaceAfter(j), 0, need);
        Shift(index + 1, j, step);
        Grow(index, step);
        need -= step;
    }
    if (TotalSpaceBefore(index) > 0)
        Grow(index, need - SlideBack(index, need));
}

TRowChange ChooseRow(const std::vector<TRowBand>& rows, int own, int position)
{
    const int offset = position - rows[own].Start;
    if (std::abs(offset) >= kNewRowNear && std::abs(offset) <= kNewRowFar && rows[own].ToolBarCount > 1)
        return {TRowChange::rcNewRow, offset < 0 ? own : own + 1};

    if (offset < -kNewRowFar - 1) {
        for (int j = 0; j < own; ++j)
            if (rows[j].Start <= position && position < rows[j].End)
                return {rows[j].Accepts ? TRowChange::rcJoin : TRowChange::rcNewRow, j};
    } else if (offset > kNewRowFar) {
        for (int j = own + 1; j < std::ssize(rows); ++j)
            if (position < rows[j].End)
                return rows[j].Accepts ? TRowChange{TRowChange::rcJoin, j}
                                       : TRowChange{TRowChange::rcNewRow, j + 1};
    }
    return {};
}

} // namespace pelmora::toolbars
