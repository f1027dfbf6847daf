#pragma once

#include "kit/panels/KitPanelSettings.h"

namespace pelmora::panels {

/// Writes the style's values into the settings and leaves all others as they are; `psCustom` has no values.
void ApplyPreset(TKitPanelSettings& settings, TKitPanelStyle style);

} // namespace pelmora::panels
