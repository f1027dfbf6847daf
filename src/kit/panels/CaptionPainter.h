#pragma once

#include "kit/panels/PanelCaption.h"
#include "kit/panels/html/HtmlText.h"

namespace pelmora::panels {

/// What the look of a caption bar owes to its panel.
struct TCaptionState {
    QSize PanelSize;
    /// The panel within its frame; the bar lies along the top or the left of it.
    TRect Area;
    int Thickness;
    bool BorderShadow;
    bool Collapsed;
    bool Themed;
    bool CloseHot;
    bool MinMaxHot;
};

/// Where the caption's text is laid out, clear of the buttons.
TRect CaptionTextRect(const TPanelCaption& caption, const TCaptionState& state);

/// Draws the background, the buttons and the text. `shade` is used by the computed shades only.
void DrawCaption(TCanvas& canvas, const TPanelCaption& caption, const TCaptionState& state,
                 const QImage& shade, const THtmlOptions& html);

} // namespace pelmora::panels
