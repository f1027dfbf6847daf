#pragma once

#include "kit/toolbars/glow/GlowPainting.h"

namespace pelmora::toolbars {

/// Call this one as `toolbars::BlendColor`: the platform's namesake does not limit the percentage.
using glow::BlendColor;
using glow::ColorToARGB;

/// Fills the rectangle in bands that overlap by a pixel; the last stops one step short of `to`. With
/// `horizontal` the colour changes from left to right.
void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal);

/// A bar three pixels thick around the line from `p1`, its lower or left end, to `p2`.
void DrawRaisedBar(TCanvas& canvas, QPoint p1, QPoint p2, bool lightFirst, bool vertical);

/// Text that runs downwards, to the left of `at`, with its hot key underlined.
void DrawVerticalHotkeyText(TCanvas& canvas, const QString& text, QPoint at);

/// The right edge is at `x + width` and the bottom edge at `y + height`.
void DrawRoundRectPath(glow::TGPGraphics& graphics, const glow::TGPPen& pen, int x, int y, int width,
                       int height, int radius);
void DrawRectPath(glow::TGPGraphics& graphics, const glow::TGPPen& pen, int x, int y, int width, int height);

struct TVistaShape {
    glow::TGlowColors Colors = {};
    glow::TGlowContent Content = {};
    bool DropDown = false;
    bool DropDownLine = false;
    glow::TDropDownPosition DropDownPosition = glow::dpRight;
    bool Focus = false;
    bool RoundEdges = false;
};

/// A box of two gradients with its border, caption, image and drop-down part.
void DrawVistaShape(TCanvas& canvas, const TRect& rect, const TVistaShape& shape);
/// Such a box with square edges and at most a caption.
void DrawVistaGradient(TCanvas& canvas, const TRect& rect, const glow::TGlowColors& colors,
                       const QString& caption = {}, const TFont& font = {}, bool enabled = true,
                       glow::TAntiAlias antiAlias = glow::aaClearType);

} // namespace pelmora::toolbars
