#pragma once

#include "kit/toolbars/glow/GlowColors.h"
#include "kit/toolbars/glow/GlowContent.h"

namespace pelmora::glow {

inline constexpr int kCornerRadius = 3;
/// The drop-down part as it holds the arrow, and as it is highlighted.
inline constexpr int kDropDownSize = 13;
inline constexpr int kDropDownHighlightSize = 12;
/// What a drop-down part takes from the area in which a lone image is centred.
inline constexpr int kDropDownImageInset = 8;

/// All that decides how the face of a glow button looks.
struct TGlowFace {
    TGlowColors Colors = {};
    TGlowContent Content = {};

    bool DropDownButton = false;
    TDropDownPosition DropDownPosition = dpRight;
    TDropDownDirection DropDownDirection = ddDown;
    /// The two parts are set apart, and the one under the pointer is darker.
    bool Split = false;
    bool OverDropDown = false;

    bool FocusFrame = false;
    bool SkipBackground = false;
    bool Hot = false;
    TButtonPosition Position = bpStandalone;
    bool SingleBorder = true;
    bool Rounded = true;
};

/// A rectangle cut in two: the strip at its right or bottom, and the rest.
struct TDropDownParts {
    TRect Main;
    TRect DropDown;
};
TDropDownParts SplitDropDown(const TRect& rect, TDropDownPosition position, int size);

/// The outlines run along the outermost pixels of the rectangle.
void DrawRoundRect(TGPGraphics& graphics, TColor color, const TRect& rect, int radius);
void DrawFocusRoundRect(TGPGraphics& graphics, TColor color, const TRect& rect, int radius);
void DrawLeftBorder(TGPGraphics& graphics, TColor color, const TRect& rect, int radius);
void DrawMiddleBorder(TGPGraphics& graphics, TColor color, const TRect& rect, bool hot);
void DrawRightBorder(TGPGraphics& graphics, TColor color, const TRect& rect, int radius, bool hot);
/// A solid and a dotted outline within the border of a face.
void DrawFocusFrame(TGPGraphics& graphics, const TRect& face, int radius);

/// An arrow five pixels across, with a shade along its point.
void DrawArrow(TCanvas& canvas, QPoint at, TColor color, TColor shade, bool down);
/// Where the arrow of a drop-down part stands.
QPoint ArrowPosition(const TRect& part);
/// The line between a drop-down part and the rest.
void DrawDropDownDivider(TCanvas& canvas, const TRect& part, TDropDownPosition position, TColor color);

/// Fills one half of a face. A radial gradient glows from the outer edge: the top of an upper half in
/// `color2`, the bottom of a lower half in `color1`.
void DrawGDIPGradient(TGPGraphics& graphics, const TRect& rect, TColor color1, TColor color2,
                      TGDIPGradient kind, bool upper);

/// Paints the whole face. `MeasureContent` tells the size that it needs.
void DrawGlowButtonBody(TCanvas& canvas, const TRect& rect, const TGlowFace& face);

} // namespace pelmora::glow
