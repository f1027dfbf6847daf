#pragma once

#include "kit/toolbars/toolbar/CompactButton.h"
#include "kit/toolbars/toolbar/ToolBarDrag.h"

#include <QCursor>

namespace pelmora::toolbars {

/// What a toolbar draws itself and the mouse can use.
enum TToolBarPart {
    tbpNone,
    tbpGrip,
    tbpHandle,
    tbpCompact,
    tbpCaption,
    tbpOption,
    tbpClose,
    tbpMdiClose,
    tbpMdiRestore,
    tbpMdiMinimize,
};

/// Tracks the mouse over a toolbar's own parts, and starts what a press or a release on them means.
class TToolBarMouse {
public:
    explicit TToolBarMouse(TKitCustomToolBar& toolBar);

    TToolBarPart PartAt(QPoint position) const;
    TToolBarPart Hot() const { return hot_; }
    TToolBarPart Down() const { return down_; }
    const TCompactButton& CompactButton() const { return compactButton_; }
    bool IsDragging() const { return drag_.IsRunning(); }

    /// `Press` and `Release` run handlers, which may destroy the toolbar.
    void Press(Qt::MouseButton button, QPoint position);
    void Move(Qt::MouseButtons buttons, QPoint position);
    void Release(QPoint position);
    void Leave();

private:
    void SetParts(TToolBarPart hot, TToolBarPart down);
    void ShowMoveCursor(bool show);

    TKitCustomToolBar& toolBar_;
    TCompactButton compactButton_;
    TToolBarDrag drag_;
    TToolBarPart hot_ = tbpNone;
    TToolBarPart down_ = tbpNone;
    std::optional<QCursor> savedCursor_;
};

} // namespace pelmora::toolbars
