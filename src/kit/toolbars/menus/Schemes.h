#pragma once

#include "kit/toolbars/menus/MenuStyler.h"

namespace pelmora::menus {

/// These write the properties that a colour scheme names, and leave the others as they are.
void ApplyOfficeScheme(TCustomKitMenuStyler& styler, TOfficeStyle style);
void ApplyFantasyScheme(TCustomKitMenuStyler& styler, TFantasyStyle style);

} // namespace pelmora::menus
