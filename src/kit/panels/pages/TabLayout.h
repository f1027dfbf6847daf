#pragma once

#include "kit/panels/pages/PageTypes.h"
#include "platform/ui/Geometry.h"

#include <vector>

namespace pelmora::pages {

/// What decides the places of the tabs.
struct TTabStrip {
    QSize ControlSize = {};
    /// Each tab's extent along its row.
    std::vector<int> Lengths = {};
    int RowHeight = 0;
    int Selected = -1;
    TTabPosition Position = tpTop;
    /// Sideways tabs always wrap.
    bool MultiLine = false;
    /// Wrapped rows are not stretched to the control's length.
    bool RaggedRight = false;
    /// The rows between the selected row and the page go to the opposite edge, not to the back.
    bool ScrollOpposite = false;
    /// The first tab in view of a single row that is too long.
    int FirstShown = 0;
};

/// Where the tabs and the page lie. The selected tab's row is the one next to the page.
struct TTabLayout {
    std::vector<TRect> Tabs;
    int RowCount = 0;
    /// The page with its border: what the rows leave of the control.
    TRect Body;
    /// Where the two scroll arrows lie; empty when all tabs are in view.
    TRect Scroller;
    /// The row shows every tab from this one on, so there is no scrolling further.
    int LastScrollStop = 0;

    TRect DisplayRect() const;
    /// The tab at the point, or -1.
    int IndexOfTabAt(QPoint point) const;
};

TTabLayout LayOutTabs(const TTabStrip& strip);

/// The value of `FirstShown` nearest to the present one that shows the whole selected tab.
int FirstShownForSelected(const TTabStrip& strip);

} // namespace pelmora::pages
