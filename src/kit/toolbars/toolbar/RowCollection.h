#pragma once

#include "kit/toolbars/layout/RowLayout.h"
#include "kit/toolbars/stylers/DbgList.h"
#include "platform/ui/Geometry.h"

#include <vector>

namespace pelmora::toolbars {

class TKitCustomToolBar;
class TKitDockPanel;

/// One row of a dock panel. A full-size toolbar is alone in its row.
class TRowCollectionItem {
public:
    TDbgList<TKitCustomToolBar*> ToolBars;

    bool CanAddToRow(const TKitCustomToolBar& toolBar) const;
    /// With the one-pixel gap after the row.
    TRect GetRowRect() const { return rowRect_; }
    void SetRowRect(const TRect& value) { rowRect_ = value; }

private:
    TRect rowRect_ = {};
};

/// The rows of a dock panel, which decide where its visible toolbars stand and how thick the panel is.
class TRowCollection {
public:
    explicit TRowCollection(TKitDockPanel& panel) : panel_(panel) {}

    int Count() const { return static_cast<int>(rows_.size()); }
    const TRowCollectionItem& Items(int index) const { return rows_.at(index); }
    /// -1 in no row.
    int IndexOfToolBar(const TKitCustomToolBar& toolBar) const;

    /// Does nothing when the row refuses the toolbar. Throws for a row that does not exist.
    void MoveToolBarToRow(TKitCustomToolBar& toolBar, int index);
    /// The new row is inserted while the toolbar's present one is still there.
    void MoveToolBarToNewRow(TKitCustomToolBar& toolBar, int index);
    /// Gives the toolbar a row of its own at the place of its present one.
    void ReinsertToolBar(TKitCustomToolBar& toolBar);
    void RemoveToolBar(const TKitCustomToolBar& toolBar);
    /// Replaces the rows; their toolbars keep their places as far as there is room.
    void Assign(std::vector<TRowCollectionItem> rows);

    /// Takes the toolbar as near to the proposed bounds as the rows allow, changing its row where they lie
    /// off it. Throws for a toolbar in no row.
    void ToolBarBoundsChanging(TKitCustomToolBar& toolBar, const TRect& proposed);
    /// Stacks and arranges the rows, and sizes the panel to them.
    void UpdateRowRects();

private:
    /// Appends the toolbar to the row and places it at the row's end. -1 when the row holds it already or
    /// refuses it; else its index in the row.
    int AddToolBarToRow(TKitCustomToolBar& toolBar, int index);
    void TakeOut(const TKitCustomToolBar& toolBar, int index);
    /// Rows are kept while the panel's height is locked.
    void DeleteRowIfEmpty(int index);
    void UpdateDockPanelSize();
    void ChangeRowByDrag(TKitCustomToolBar& toolBar, int position);
    int GetRowThickness(const TRowCollectionItem& row) const;
    TRowLayout LayoutOf(const TRowCollectionItem& row) const;
    void Apply(const TRowLayout& layout, int index);

    TKitDockPanel& panel_;
    std::vector<TRowCollectionItem> rows_;
    bool updating_ = false;
};

} // namespace pelmora::toolbars
