#include "kit/panels/pages/TabLayout.h"

#include <algorithm>
#include <numeric>

namespace pelmora::pages {

namespace {

/// Between the control's edge and the tabs.
constexpr int kStripInset = 2;
constexpr int kPageBorder = 4;
constexpr int kScrollerLength = 34;
constexpr int kScrollerHeight = 17;

/// The tabs from `First` up to, but without, `End`.
struct TRow {
    int First;
    int End;
};

int TabCount(const TTabStrip& strip)
{
    return static_cast<int>(strip.Lengths.size());
}

int LengthOf(const TTabStrip& strip, TRow row)
{
    return std::accumulate(strip.Lengths.begin() + row.First, strip.Lengths.begin() + row.End, 0);
}

/// The control's size with the width along the rows.
QSize RowwiseSize(const TTabStrip& strip)
{
    return IsSideways(strip.Position) ? strip.ControlSize.transposed() : strip.ControlSize;
}

int RowRoom(const TTabStrip& strip)
{
    return std::max(0, RowwiseSize(strip).width() - 2 * kStripInset);
}

bool Wraps(const TTabStrip& strip)
{
    return strip.MultiLine || IsSideways(strip.Position);
}

bool Scrolls(const TTabStrip& strip)
{
    return !Wraps(strip) && TabCount(strip) > 1 && LengthOf(strip, {0, TabCount(strip)}) > RowRoom(strip);
}

/// The earliest tab at which a scrolled row can start and still show all of `tab`.
int EarliestStartFor(const TTabStrip& strip, int tab)
{
    int first = tab;
    for (int length = strip.Lengths[tab]; first > 0; --first) {
        length += strip.Lengths[first - 1];
        if (length > RowRoom(strip) - kScrollerLength)
            break;
    }
    return first;
}

std::vector<TRow> BreakRows(const TTabStrip& strip, int room)
{
    std::vector<TRow> rows;
    int used = 0;
    for (int tab = 0; tab < TabCount(strip); ++tab) {
        if (rows.empty() || (Wraps(strip) && used + strip.Lengths[tab] > room)) {
            rows.push_back({tab, tab});
            used = 0;
        }
        used += strip.Lengths[tab];
        ++rows.back().End;
    }
    return rows;
}

/// As few rows as the room allows; rows that will be stretched are filled as evenly as they can be.
std::vector<TRow> BalancedRows(const TTabStrip& strip)
{
    int enough = RowRoom(strip);
    const std::size_t count = BreakRows(strip, enough).size();
    for (int tooLittle = 0; !strip.RaggedRight && enough - tooLittle > 1;) {
        const int middle = std::midpoint(tooLittle, enough);
        (BreakRows(strip, middle).size() > count ? tooLittle : enough) = middle;
    }
    return BreakRows(strip, enough);
}

/// Turns a rectangle laid out for top tabs to the strip's own edge.
TRect ToPosition(const TTabStrip& strip, const TRect& rect)
{
    const int depth = RowwiseSize(strip).height();
    switch (strip.Position) {
    case tpBottom: return {rect.Left, depth - rect.Bottom, rect.Right, depth - rect.Top};
    case tpLeft: return {rect.Top, rect.Left, rect.Bottom, rect.Right};
    case tpRight: return {depth - rect.Bottom, rect.Left, depth - rect.Top, rect.Right};
    default: return rect;
    }
}

void PlaceRow(const TTabStrip& strip, TRow row, int start, int top, int spare, std::vector<TRect>& tabs)
{
    for (int tab = row.First; tab < row.End; ++tab) {
        const int share = spare / (row.End - tab);
        const int length = strip.Lengths[tab] + share;
        tabs.push_back(ToPosition(strip, Bounds(start, top, length, strip.RowHeight)));
        spare -= share;
        start += length;
    }
}

} // namespace

TRect TTabLayout::DisplayRect() const
{
    return Body.Inflated(-kPageBorder, -kPageBorder);
}

int TTabLayout::IndexOfTabAt(QPoint point) const
{
    const auto found = std::ranges::find_if(Tabs, [=](const TRect& tab) { return tab.Contains(point); });
    return found == Tabs.end() || Scroller.Contains(point) ? -1 : static_cast<int>(found - Tabs.begin());
}

TTabLayout LayOutTabs(const TTabStrip& strip)
{
    const QSize size = RowwiseSize(strip);
    const std::vector<TRow> rows = BalancedRows(strip);
    const int rowCount = static_cast<int>(rows.size());
    const int selectedRow =
        static_cast<int>(std::ranges::count_if(rows, [&](TRow row) { return row.End <= strip.Selected; }));
    const int oppositeRows = strip.ScrollOpposite ? selectedRow : 0;
    const int nearRows = rowCount - oppositeRows;
    const TRect body{0, kStripInset + nearRows * strip.RowHeight, size.width(),
                     size.height() - (oppositeRows > 0 ? kStripInset + oppositeRows * strip.RowHeight : 0)};

    TTabLayout layout;
    layout.RowCount = rowCount;
    layout.Body = ToPosition(strip, body);
    int start = kStripInset;
    if (Scrolls(strip)) {
        layout.Scroller =
            ToPosition(strip, {size.width() - kScrollerLength, std::max(0, body.Top - kScrollerHeight),
                               size.width(), body.Top});
        layout.LastScrollStop = EarliestStartFor(strip, TabCount(strip) - 1);
        start -= LengthOf(strip, {0, std::clamp(strip.FirstShown, 0, layout.LastScrollStop)});
    }
    for (int row = 0; row < rowCount; ++row) {
        const int behindSelected = (row - selectedRow + rowCount) % rowCount;
        const int top = row < oppositeRows ? body.Bottom + (oppositeRows - 1 - row) * strip.RowHeight
                                           : body.Top - (behindSelected + 1) * strip.RowHeight;
        const bool stretched = rowCount > 1 && !strip.RaggedRight;
        const int spare = stretched ? std::max(0, RowRoom(strip) - LengthOf(strip, rows[row])) : 0;
        PlaceRow(strip, rows[row], start, top, spare, layout.Tabs);
    }
    return layout;
}

int FirstShownForSelected(const TTabStrip& strip)
{
    if (!Scrolls(strip))
        return 0;
    if (strip.Selected < 0)
        return strip.FirstShown;
    return std::clamp(strip.FirstShown, EarliestStartFor(strip, strip.Selected), strip.Selected);
}

} // namespace pelmora::pages
