#pragma once

#include "kit/panels/pages/PageTypes.h"
#include "platform/ui/Geometry.h"

#include <QList>
#include <QPolygon>
#include <QRegion>

namespace pelmora::pages {

/// Open lines from point to point; each leaves its last point out.
using TLines = QList<QPolygon>;

/// The shapes round a page, given by the page's area with its border.
QRegion PageFrameBands(TTabPosition position, const TRect& body, bool sheet3D);
TLines PageBorder(TTabPosition position, const TRect& body);
/// What lies beside the border and has the control's own colour.
TLines PageBorderLining(TTabPosition position, const TRect& body, bool framed);
/// The two corners away from the tabs: the square ones to wipe out, and the round ones in their place.
TLines SquareCorners(TTabPosition position, const TRect& body);
TLines RoundCorners(TTabPosition position, const TRect& body);

/// The shapes of a tab, given by the rectangle of its background.
TLines ActiveTabOutline(TTabPosition position, TTabStyle style, const TRect& tab);
/// An inactive classic tab is a box that reaches `extension` pixels into the page's border.
TRect ClassicTabBox(TTabPosition position, const TRect& tab, int extension, QSize controlSize);
/// In the other styles it has only a line along the page, and a separator from the next tab.
TLines TabBaseLine(TTabPosition position, const TRect& tab);
TLines TabSeparator(TTabPosition position, TTabStyle style, const TRect& tab);

/// Given by the tab's own rectangle.
TLines HoverOutline(TTabPosition position, const TRect& tab, QSize controlSize);

} // namespace pelmora::pages
