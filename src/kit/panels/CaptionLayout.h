#pragma once

#include "kit/panels/PanelCaption.h"
#include "platform/ui/Geometry.h"

namespace pelmora::panels {

/// The edge of the panel at which the caption's buttons stand.
TAlign ButtonEdge(const TPanelCaption& caption);
/// The rectangle with one of its edges moved inward.
TRect CutEdge(TRect rect, TAlign edge, int amount);

bool HasCloseGlyphs(const TPanelCaption& caption);

/// The parts of a caption bar that answer to the mouse. That of a button which is off is empty.
struct TCaptionAreas {
    TRect Close;
    TRect MinMax;
    /// Takes clicks: the bar without the close button.
    TRect Click;
    TRect DoubleClick;
    /// Moves the panel: the bar without both buttons.
    TRect Move;
};

/// All are empty while the bar is hidden.
TCaptionAreas CaptionAreas(const TPanelCaption& caption, const TRect& client, bool themed);

} // namespace pelmora::panels
