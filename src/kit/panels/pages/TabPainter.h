#pragma once

#include "kit/panels/pages/KitPageControl.h"

namespace pelmora::pages {

/// Paints the strip, the frame round the page and the tabs in the control's own colours and style.
void PaintTabs(const TKitPageControl& control, TCanvas& canvas);

/// Paints the plain look of `TabBorder3D`.
void PaintBevelledTabs(const TKitPageControl& control, TCanvas& canvas);

/// How far from the start of its tab a caption begins, apart from margin and image.
int CaptionIndent(const TKitTabSheet& page, TTabPosition position);

} // namespace pelmora::pages
