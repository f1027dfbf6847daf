#pragma once

#include "platform/ui/MenuItem.h"

namespace pelmora::menus {

/// Whether the styler asks for a side bar in the item's popup. Only the first column has it.
bool IsSideBarShownFor(const TMenuItem& item);

/// These leave alone an item whose menu is not a styled one. `area` encloses all items of the popup.
void MenuMeasureItem(const TMenuItem& item, int& width, int& height);
void MenuDrawItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, const TRect& area,
                  TOwnerDrawState state);

} // namespace pelmora::menus
