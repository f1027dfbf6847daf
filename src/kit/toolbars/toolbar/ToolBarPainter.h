#pragma once

#include "kit/toolbars/toolbar/KitToolBar.h"

namespace pelmora::toolbars {

/// Draws all of a toolbar that is not a control placed on it.
class TToolBarPainter {
public:
    TToolBarPainter(const TKitCustomToolBar& toolBar, TCanvas& canvas);

    void Paint();

private:
    void ClipCorners();
    void DrawCaption();
    void DrawCaptionText(const TRect& rect);
    void DrawVerticalCaptionText(const TRect& rect);
    /// Returns the colour for the glyph.
    TColor DrawCaptionButton(const TRect& rect, bool down, bool hot);
    void DrawCloseButton();
    void DrawOptionButton();
    void DrawBody();
    void DrawBevel();
    void DrawDragGrip();
    void DrawRightHandle();
    void DrawRoundedHandleMarks(const TRect& handle);
    void DrawFramedHandleMarks(const TRect& handle);
    void DrawOptionArrow(QPoint bar, int gap, TColor color);
    /// For a rectangle that is given as on a horizontal toolbar.
    void FillTurned(const TRect& rect, TColor color) { canvas_.FillRect(axis_.Turn(rect), color); }

    const TKitCustomToolBar& toolBar_;
    const TCustomKitToolBarStyler& styler_;
    TCanvas& canvas_;
    const TAxis axis_;
    const int length_;
    const int thickness_;
    const bool floating_;
};

} // namespace pelmora::toolbars
