#pragma once

#include "platform/ui/Canvas.h"

namespace pelmora::panels {

/// Fills the rectangle with bands of solid colour; the last one stops a step short of `to`. The colour runs
/// from left to right when `horizontal`, else from top to bottom.
void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal);

/// One gradient over each half of the rectangle, or nothing when `from` is not set.
void DrawMirrorGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TColor mirrorFrom,
                        TColor mirrorTo, bool horizontal);

/// A gradient, or a plain fill when `to` is not set.
void DrawFill(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal);

} // namespace pelmora::panels
