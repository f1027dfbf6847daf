#pragma once

#include "kit/toolbars/menus/MenuStyler.h"
#include "platform/ui/Canvas.h"

namespace pelmora::menus {

/// A gradient of one-pixel lines, whose last line is one step short of `to`; solid when `to` is `clNone`.
void DrawGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TGradientDirection direction);
/// The part within `clip` of a gradient over `full`, so that one gradient runs on from item to item.
void DrawClippedGradient(TCanvas& canvas, const TRect& full, const TRect& clip, TColor from, TColor to,
                         TGradientDirection direction);
void DrawGradientBox(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TGradientDirection direction,
                     TColor border, bool fill);
/// With a mirror colour, the lower half has a gradient of its own.
void DrawMirrorGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TColor mirror,
                        TColor mirrorTo, TGradientDirection direction, TColor border, bool fill);
/// A line along `direction` whose ends fade over `gradientWidth` pixels.
void DrawGradientLine(TCanvas& canvas, TRect rect, TColor color, TColor colorTo, TGradientDirection direction,
                      TGradientType type, int gradientWidth, int margin);

/// Draws within the background's margins: the gradient when `paintColour` is set, then the picture.
void PaintBackground(TCanvas& canvas, const TRect& rect, const TBackground& background, bool paintColour);
/// Where a picture that is placed at an edge or in the centre has its top left corner.
QPoint BackgroundImagePos(const TBackground& background, const TRect& rect);

/// `rect` includes the splitter.
void DrawSideBar(TCanvas& canvas, const TRect& rect, const TSideBar& bar);
/// The frame of a popup, open where it hangs from `barItem`.
void PaintPopupFrame(const TCustomKitMenuStyler& styler, TCanvas& canvas, const TRect& rect,
                     const TRect& barItem);

} // namespace pelmora::menus
