#pragma once

#include "kit/panels/PanelStatusBar.h"
#include "kit/panels/html/HtmlText.h"

namespace pelmora::panels {

/// Draws a panel's status bar along the edge opposite its caption. The image comes from the list in `html`.
void DrawStatusBar(TCanvas& canvas, const TPanelStatusBar& bar, const TRect& client, TCaptionPosition caption,
                   bool showsGrip, const THtmlOptions& html);

} // namespace pelmora::panels
