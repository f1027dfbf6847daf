#include "kit/toolbars/layout/FloatingLayout.h"

#include <algorithm>

namespace pelmora::toolbars {

namespace {

constexpr int kWideningStep = 10;
constexpr int kFirstStepDistance = 6;
constexpr int kNextStepDistance = 3;

int Widest(const std::vector<int>& widths)
{
    return widths.empty() ? 0 : std::ranges::max(widths);
}

} // namespace

std::vector<TWrappedPlace> WrapControls(const std::vector<int>& widths, int width)
{
    std::vector<TWrappedPlace> places;
    TWrappedPlace next{kControlMargin, 0};
    for (const int size : widths) {
        if (size > width - next.Left - kControlMargin && !places.empty())
            next = {kControlMargin, next.Row + 1};
        places.push_back(next);
        next.Left += size;
    }
    return places;
}

int MaxWrappedRows(const std::vector<int>& widths)
{
    const int width = std::max(Widest(widths) + kControlMargin, kMinToolBarLength);
    int rows = 1;
    int x = kControlMargin;
    for (const int size : widths) {
        if (size > width - x) {
            ++rows;
            x = kControlMargin;
        }
        x += size;
        if (x >= width) {
            ++rows;
            x = kControlMargin;
        }
    }
    return rows;
}

TWrappedSize FitIntoRows(const std::vector<int>& widths, int rows)
{
    for (int width = std::max(Widest(widths) + 2 * kControlMargin, kMinToolBarLength);;
         width += kWideningStep) {
        const auto places = WrapControls(widths, width);
        const int used = places.empty() ? 1 : places.back().Row + 1;
        if (used == 1)
            return {width, 1};
        if (used > rows)
            continue;
        int right = 0;
        for (std::size_t i = 0; i < places.size(); ++i)
            right = std::max(right, places[i].Left + widths[i]);
        return {right + kControlMargin, used};
    }
}

int TEdgeResize::Step(int rows, int reach, int extent, const TExtentForRows& extentForRows)
{
    const int grown = sideways_ ? rows - 1 : rows + 1;
    const int shrunk = sideways_ ? rows + 1 : rows - 1;
    const int distance = phase_ == phStart ? kFirstStepDistance : kNextStepDistance;
    if (phase_ != phShrunk && reach - extent >= distance) {
        phase_ = phGrown;
        return grown;
    }
    if (phase_ != phGrown && extent - reach >= distance) {
        phase_ = phShrunk;
        return shrunk;
    }

    // A step is undone once the mouse is back where the edge was before it.
    if (phase_ == phGrown) {
        const int frame = 2 * (sideways_ ? borderWidth_ : borderWidth_ + 1);
        if (const auto before = extentForRows(shrunk); before && reach <= frame + *before)
            return shrunk;
    } else if (phase_ == phShrunk) {
        if (const auto before = extentForRows(grown); before && reach >= 2 * borderWidth_ + *before)
            return grown;
    }
    return rows;
}

} // namespace pelmora::toolbars
