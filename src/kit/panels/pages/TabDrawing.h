#pragma once

#include "kit/panels/pages/PageTypes.h"
#include "platform/ui/Canvas.h"

namespace pelmora::pages {

enum TCloseButtonState { cbsNormal, cbsHot, cbsPressed };

inline constexpr QSize kCloseButtonSize(12, 11);

/// Fills the rectangle with bands of colour. The last band may end one pixel past or short of its edge.
void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal);

/// Draw the two halves of the bitmap at the ends of the span and stretch its middle between them. The colour
/// of its bottom left pixel is transparent.
void DrawTabBitmapHorizontal(const QImage& bitmap, TCanvas& canvas, int x, int y, int width);
void DrawTabBitmapVertical(const QImage& bitmap, TCanvas& canvas, int x, int y, int height);

void DrawCloseButton(TCanvas& canvas, QPoint corner, TCloseButtonState state);
/// Draws as much of the glyph as a close button has room for.
void DrawCloseGlyph(TCanvas& canvas, QPoint corner, const QImage& glyph);

} // namespace pelmora::pages
