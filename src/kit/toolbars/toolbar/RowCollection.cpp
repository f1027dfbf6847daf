#include "kit/toolbars/toolbar/RowCollection.h"

#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"

#include <QScopedValueRollback>

namespace pelmora::toolbars {

namespace {

constexpr int kRowGap = 1;
constexpr int kSideMargin = 1;

} // namespace

bool TRowCollectionItem::CanAddToRow(const TKitCustomToolBar& toolBar) const
{
    return ToolBars.isEmpty() || (!ToolBars.first()->FullSize() && !toolBar.FullSize());
}

int TRowCollection::IndexOfToolBar(const TKitCustomToolBar& toolBar) const
{
    for (int index = 0; index < Count(); ++index)
        if (rows_[index].ToolBars.contains(&toolBar))
            return index;
    return -1;
}

void TRowCollection::MoveToolBarToRow(TKitCustomToolBar& toolBar, int index)
{
    if (index < 0 || index >= Count())
        throw Exception("Invalid Row Index");
    const int oldIndex = IndexOfToolBar(toolBar);
    if (AddToolBarToRow(toolBar, index) < 0)
        return;
    if (oldIndex >= 0)
        TakeOut(toolBar, oldIndex);
    UpdateRowRects();
}

int TRowCollection::AddToolBarToRow(TKitCustomToolBar& toolBar, int index)
{
    TRowCollectionItem& row = rows_[index];
    if (row.ToolBars.contains(&toolBar) || !row.CanAddToRow(toolBar))
        return -1;

    const TAxis axis = panel_.Axis();
    const TRect flat = axis.Turn(toolBar.BoundsRect());
    int start = kSideMargin + kToolBarGap;
    if (!row.ToolBars.isEmpty())
        start = axis.Turn(row.ToolBars.last()->BoundsRect()).Right + kToolBarGap;
    else if (!axis.Horizontal)
        start = panel_.Height() - start - flat.Width();
    toolBar.PlaceInRow(axis.Turn(flat.Offset(start - flat.Left, 0)), toolBar.LengthLimits());
    row.ToolBars << &toolBar;
    return row.ToolBars.Count() - 1;
}

void TRowCollection::MoveToolBarToNewRow(TKitCustomToolBar& toolBar, int index)
{
    rows_.emplace(rows_.begin() + std::clamp(index, 0, Count()));
    MoveToolBarToRow(toolBar, std::clamp(index, 0, Count() - 1));
}

void TRowCollection::ReinsertToolBar(TKitCustomToolBar& toolBar)
{
    if (const int index = IndexOfToolBar(toolBar); index >= 0)
        MoveToolBarToNewRow(toolBar, index);
}

void TRowCollection::RemoveToolBar(const TKitCustomToolBar& toolBar)
{
    if (const int index = IndexOfToolBar(toolBar); index >= 0) {
        TakeOut(toolBar, index);
        UpdateRowRects();
    }
}

void TRowCollection::TakeOut(const TKitCustomToolBar& toolBar, int index)
{
    rows_[index].ToolBars.removeOne(&toolBar);
    DeleteRowIfEmpty(index);
}

void TRowCollection::DeleteRowIfEmpty(int index)
{
    if (rows_[index].ToolBars.isEmpty() && !panel_.HeightIsLocked())
        rows_.erase(rows_.begin() + index);
}

void TRowCollection::Assign(std::vector<TRowCollectionItem> rows)
{
    rows_ = std::move(rows);
    UpdateRowRects();
}

void TRowCollection::ToolBarBoundsChanging(TKitCustomToolBar& toolBar, const TRect& proposed)
{
    if (IndexOfToolBar(toolBar) < 0)
        throw Exception("Invalid ToolBar Index");
    const TAxis axis = panel_.Axis();
    const TRect wanted = axis.Turn(proposed);
    const bool keepsLength = wanted.Width() == toolBar.Length();

    ChangeRowByDrag(toolBar, wanted.Top);
    if (TRect flat = axis.Turn(toolBar.BoundsRect()); flat.Height() != wanted.Height()) {
        flat.Bottom = flat.Top + wanted.Height();
        toolBar.PlaceInRow(axis.Turn(flat), toolBar.LengthLimits());
        UpdateRowRects();
    }

    const int index = IndexOfToolBar(toolBar);
    if (index < 0)
        return;
    TRowLayout layout = LayoutOf(rows_[index]);
    const int place = static_cast<int>(rows_[index].ToolBars.indexOf(&toolBar));
    // Another row may just have given the toolbar another length.
    layout.MoveInRow(place, wanted.Left, keepsLength ? toolBar.Length() : wanted.Width(),
                     !panel_.buildingRows_);
    Apply(layout, index);
}

void TRowCollection::ChangeRowByDrag(TKitCustomToolBar& toolBar, int position)
{
    std::vector<TRowBand> bands;
    for (const TRowCollectionItem& row : rows_) {
        const TRect flat = panel_.Axis().Turn(row.GetRowRect());
        bands.push_back({flat.Top, flat.Bottom, row.ToolBars.Count(), row.CanAddToRow(toolBar)});
    }
    const TRowChange change = ChooseRow(bands, IndexOfToolBar(toolBar), position);
    if (change.Kind == TRowChange::rcJoin)
        MoveToolBarToRow(toolBar, change.Row);
    else if (change.Kind == TRowChange::rcNewRow && !panel_.HeightIsLocked())
        MoveToolBarToNewRow(toolBar, change.Row);
}

void TRowCollection::UpdateRowRects()
{
    if (updating_)
        return;
    const QScopedValueRollback updating(updating_, true);
    const TAxis axis = panel_.Axis();
    const int length = axis.Length(panel_.size());
    int top = kRowGap;
    for (int index = 0; index < Count(); ++index) {
        const int bottom = top + GetRowThickness(rows_[index]) + kRowGap;
        rows_[index].SetRowRect(axis.Turn({kSideMargin, top, length - kSideMargin, bottom}));
        TRowLayout layout = LayoutOf(rows_[index]);
        layout.ArrangeRow();
        Apply(layout, index);
        top = bottom;
    }
    UpdateDockPanelSize();

    // The panel's parent may have answered the new thickness with another length.
    updating_ = false;
    if (axis.Length(panel_.size()) != length)
        UpdateRowRects();
}

void TRowCollection::UpdateDockPanelSize()
{
    const TAxis axis = panel_.Axis();
    if (rows_.empty())
        panel_.SetThickness(panel_.MinimumSize());
    else
        panel_.SetThickness(axis.Turn(rows_.back().GetRowRect()).Bottom +
                            (axis.Horizontal ? 0 : kSideMargin));
}

int TRowCollection::GetRowThickness(const TRowCollectionItem& row) const
{
    int thickness = TKitCustomToolBar::kMinThickness;
    for (const TKitCustomToolBar* toolBar : row.ToolBars)
        thickness = std::max(thickness, panel_.Axis().Thickness(toolBar->size()));
    return thickness;
}

TRowLayout TRowCollection::LayoutOf(const TRowCollectionItem& row) const
{
    const TAxis axis = panel_.Axis();
    TRowLayout layout;
    layout.Start = axis.Turn(row.GetRowRect()).Left;
    layout.End = axis.Turn(row.GetRowRect()).Right;
    for (const TKitCustomToolBar* toolBar : row.ToolBars)
        layout.Spans.push_back({axis.Along(toolBar->pos()), toolBar->Length(), toolBar->LengthLimits(),
                                toolBar->FullSize(), static_cast<int>(layout.Spans.size())});
    return layout;
}

void TRowCollection::Apply(const TRowLayout& layout, int index)
{
    const TAxis axis = panel_.Axis();
    const int top = axis.Turn(rows_[index].GetRowRect()).Top;
    QList<QPointer<TKitCustomToolBar>> ordered;
    for (const TRowSpan& span : layout.Spans)
        ordered << rows_[index].ToolBars.GetItems(span.Id);
    std::ranges::copy(ordered, rows_[index].ToolBars.begin());

    // A handler of a toolbar's resizing may change the rows.
    for (int i = 0; i < ordered.size(); ++i) {
        const TRowSpan& span = layout.Spans[i];
        if (TKitCustomToolBar* toolBar = ordered[i])
            toolBar->PlaceInRow(
                axis.Turn(Bounds(span.Start, top, span.Length, axis.Thickness(toolBar->size()))),
                span.Limits);
    }
}

} // namespace pelmora::toolbars
