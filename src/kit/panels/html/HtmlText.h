#pragma once

#include "kit/panels/pictures/PictureContainer.h"
#include "platform/ui/ImageList.h"

#include <optional>

/// Draws, measures and hit-tests texts in a small subset of HTML. No markup, however broken, is an error.
namespace pelmora::panels {

struct THtmlOptions {
    /// The sources of the image tags; each may be null.
    const TImageList* Images = nullptr;
    THTMLPictureCache* PictureCache = nullptr;
    const TPictureContainer* PictureContainer = nullptr;

    /// The point to test. An anchor's image that lies under it is drawn from its ALT source.
    std::optional<QPoint> Mouse = {};
    /// Counted from 0; it gets a focus rectangle.
    int FocusAnchor = -1;
    /// Counted from 1.
    int HoverAnchor = -1;
    /// Underlines only the hover anchor, instead of all.
    bool HoverStyle = false;
    /// The text stands on a selection bar, so it keeps the font's colour and paints no backgrounds.
    bool Selected = false;
    bool BlinkOn = false;
    /// Without it a line that is too long ends in an ellipsis.
    bool WordWrap = true;
    /// Stretches the images of the list and the system's icons.
    double Scale = 1;
    int LineSpacing = 0;
    int ShadowOffset = 2;

    TColor URLColor = clBlue;
    TColor HoverColor = clNone;
    TColor HoverFontColor = clNone;
    TColor ShadowColor = clGray;
};

struct THtmlAnchor {
    QString Href = {};
    /// Counted from 1, in text order.
    int Number = 0;
    TRect Rect = {};
};

struct THtmlResult {
    int Width = 0;
    int Height = 0;
    int AnchorCount = 0;
    /// Without the tags, and with a carriage return for each line break tag.
    QString PlainText;
    QString FocusHref;
    /// The anchor under the point.
    std::optional<THtmlAnchor> Hit;
};

/// Draws in the canvas's font. Blinking text that is off takes the colour of its brush.
THtmlResult RenderHtmlText(TCanvas& canvas, const QString& text, const TRect& rect,
                           const THtmlOptions& options);
/// The result of drawing, without drawing: lines that start below the rectangle do not count.
THtmlResult CheckHtmlText(const TFont& font, const QString& text, const TRect& rect,
                          const THtmlOptions& options);
/// The extent of the whole text, however low the rectangle is. It finds no anchor.
THtmlResult MeasureHtmlText(const TFont& font, const QString& text, const TRect& rect,
                            const THtmlOptions& options);

} // namespace pelmora::panels
