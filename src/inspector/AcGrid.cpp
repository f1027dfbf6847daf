#include "inspector/AcGrid.h"

#include "platform/ui/Guard.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace pelmora::inspector {

namespace {

constexpr TColor kRowFrame = clNavy;
constexpr TColor kLines = clBtnShadow;
constexpr TColor kMarks[] = {clNone, clRed, clSilver};
constexpr int kSquare = 9;
constexpr int kCheckBox = 13;

void DrawSquare(TCanvas& canvas, const TRect& box, bool expanded)
{
    canvas.Brush.Color = clWindow;
    canvas.Pen.Color = clGray;
    canvas.Rectangle(box);
    canvas.Pen.Color = clBlack;
    const int middleY = box.Top + box.Height() / 2;
    const int middleX = box.Left + box.Width() / 2;
    canvas.Line(box.Left + 2, middleY, box.Right - 2, middleY);
    if (!expanded)
        canvas.Line(middleX, box.Top + 2, middleX, box.Bottom - 2);
}

void DrawCheckBox(TCanvas& canvas, const TRect& cell, int status)
{
    const TRect box = CenterRect(cell, kCheckBox, kCheckBox);
    canvas.Brush.Color = clWindow;
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(box);
    if (status < 1 || status > 2)
        return;
    canvas.Pen.Color = kMarks[status];
    // A tick three pixels thick, from the left middle down and up to the right.
    for (int dy = 0; dy < 3; ++dy) {
        canvas.MoveTo(box.Left + 3, box.Top + 5 + dy);
        canvas.LineTo(box.Left + 5, box.Top + 7 + dy);
        canvas.LineTo(box.Left + 10, box.Top + 2 + dy);
    }
}

} // namespace

void TAcGridRowObject::SetCellText(int column, const QString& text)
{
    while (Cells.size() <= column)
        Cells.append(QString());
    Cells[column] = text;
}

TCustomAcGrid::TCustomAcGrid(QWidget* parent)
    : QAbstractScrollArea(parent), rowObjects_(std::in_place), editor_(new TAcComboBox(viewport()))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColCount(1);
    SetRowCount(2);
    SetDefaultColWidth(120);
    SetDefaultRowHeight(16);
    SetColor(clBtnFace);
    SetOptions((options_ | goThumbTracking) & ~TGridOptions(goRangeSelect | goEditing));
    editor_->setObjectName(u"InplaceEditor"_qs);
    editor_->hide();
    Connect(editor_, &TAcComboBox::OnFocusLost, this, [this] {
        if (!storing_)
            StoreEditorText();
    });
    Connect(editor_, &QLineEdit::returnPressed, this, [this] {
        const QScopedValueRollback guard(storing_, true);
        StoreEditorText();
    });
}

// The editor reports its lost focus while it dies; by then nothing may be stored.
TCustomAcGrid::~TCustomAcGrid()
{
    editor_->disconnect(this);
}

void TCustomAcGrid::SetColCount(int value)
{
    colWidths_.resize(std::max(value, 0), defaultColWidth_);
    col_ = std::clamp(col_, 0, std::max(ColCount() - 1, 0));
    UpdateScrollBars();
}

void TCustomAcGrid::SetRowCount(int value)
{
    rowCount_ = std::max(value, 0);
    row_ = std::clamp(row_, 0, std::max(rowCount_ - 1, 0));
    UpdateScrollBars();
}

void TCustomAcGrid::SetFixedCols(int value)
{
    fixedCols_ = std::clamp(value, 0, ColCount());
    viewport()->update();
}

void TCustomAcGrid::SetFixedRows(int value)
{
    fixedRows_ = std::max(value, 0);
    UpdateScrollBars();
}

void TCustomAcGrid::SetCol(int value)
{
    col_ = std::clamp(value, 0, std::max(ColCount() - 1, 0));
    viewport()->update();
}

void TCustomAcGrid::SetRow(int value)
{
    row_ = std::clamp(value, 0, std::max(rowCount_ - 1, 0));
    ScrollIntoView(row_);
    viewport()->update();
}

void TCustomAcGrid::SetColWidth(int column, int width)
{
    colWidths_.at(column) = std::max(width, 0);
    UpdateScrollBars();
}

void TCustomAcGrid::SetDefaultColWidth(int value)
{
    defaultColWidth_ = value;
    std::ranges::fill(colWidths_, value);
    UpdateScrollBars();
}

void TCustomAcGrid::SetDefaultRowHeight(int value)
{
    defaultRowHeight_ = std::max(value, 1);
    UpdateScrollBars();
}

void TCustomAcGrid::SetColor(TColor value)
{
    color_ = value;
    viewport()->update();
}

void TCustomAcGrid::SetOptions(TGridOptions value)
{
    options_ = value;
    verticalScrollBar()->setTracking(value.testFlag(goThumbTracking));
    horizontalScrollBar()->setTracking(value.testFlag(goThumbTracking));
    UpdateScrollBars();
}

void TCustomAcGrid::SetUseRowObjects(bool value)
{
    if (value == UseRowObjects())
        return;
    ForgetRowObject(nullptr);
    if (value)
        rowObjects_.emplace();
    else
        rowObjects_.reset();
    viewport()->update();
}

void TCustomAcGrid::SetOwnerDraw(bool value)
{
    ownerDraw_ = value;
    viewport()->update();
}

int TCustomAcGrid::Capacity() const
{
    return rowObjects_ ? static_cast<int>(rowObjects_->capacity()) : 0;
}

void TCustomAcGrid::SetCapacity(int value)
{
    if (rowObjects_ && value > 0)
        rowObjects_->reserve(static_cast<std::size_t>(value));
}

void TCustomAcGrid::SetDistanceLevel(ushort value)
{
    distanceLevel_ = value;
    viewport()->update();
}

void TCustomAcGrid::SetCheckBoxColumn(int value)
{
    checkBoxColumn_ = value;
    viewport()->update();
}

bool TCustomAcGrid::AddRowObject(std::unique_ptr<TAcGridRowObject> row, int index)
{
    if (!rowObjects_)
        return true;
    auto& rows = *rowObjects_;
    const auto at = index < 0 ? rows.end() : rows.begin() + std::min<std::size_t>(index, rows.size());
    rows.insert(at, std::move(row));
    if (!updating_)
        FollowList();
    return true;
}

TAcGridRowObject* TCustomAcGrid::GetRowObject(int row) const
{
    const int index = row - fixedRows_;
    if (!rowObjects_ || index < 0 || index >= static_cast<int>(rowObjects_->size()))
        return nullptr;
    return (*rowObjects_)[index].get();
}

QString TCustomAcGrid::GetCellText(int column, int row) const
{
    QString text;
    if (rowObjects_) {
        if (const TAcGridRowObject* object = GetRowObject(row))
            text = object->GetCellText(column);
    } else if (OnGetCellText) {
        OnGetCellText(column, row, text);
    }
    return text;
}

void TCustomAcGrid::BeginUpdate()
{
    ++updating_;
}

void TCustomAcGrid::EndUpdate()
{
    updating_ = std::max(updating_ - 1, 0);
    if (!updating_)
        FollowList();
    viewport()->update();
}

// In event mode there is no list, and the row count stays as the caller set it.
void TCustomAcGrid::FollowList()
{
    if (rowObjects_)
        SetRowCount(fixedRows_ + std::max(static_cast<int>(rowObjects_->size()), 1));
    PlaceEditor();
    viewport()->update();
}

void TCustomAcGrid::MouseToCell(int x, int y, int& column, int& row) const
{
    column = -1;
    row = -1;
    for (int c = 0; c < ColCount() && column < 0; ++c)
        if (x >= ColLeft(c) && x < ColLeft(c) + colWidths_[c] + LineWidth())
            column = c;
    if (y < 0)
        return;
    const int slot = y / (defaultRowHeight_ + LineWidth());
    const int found = slot < fixedRows_ ? slot : TopRow() + slot - fixedRows_;
    if (found < rowCount_)
        row = found;
}

std::vector<int> TCustomAcGrid::ShownRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < fixedRows_ && row < rowCount_; ++row)
        rows.push_back(row);
    for (int row = TopRow(); row < rowCount_ && RowTop(row) < viewport()->height(); ++row)
        rows.push_back(row);
    return rows;
}

TRect TCustomAcGrid::CellRect(int column, int row) const
{
    return Bounds(ColLeft(column), RowTop(row), colWidths_.at(column), defaultRowHeight_);
}

void TCustomAcGrid::DeleteRow(int row)
{
    if (row < fixedRows_ || row >= rowCount_)
        return;
    if (rowObjects_) {
        if (TAcGridRowObject* object = GetRowObject(row)) {
            ForgetRowObject(object);
            rowObjects_->erase(rowObjects_->begin() + (row - fixedRows_));
        }
    }
    SetRowCount(rowCount_ - 1);
    viewport()->update();
}

void TCustomAcGrid::ForgetRowObject(const TAcGridRowObject* rowObject)
{
    if (rowObject && rowObject != editorRow_)
        return;
    editorRow_ = nullptr;
    const QScopedValueRollback guard(storing_, true);
    editor_->CloseUp();
    editor_->hide();
}

void TCustomAcGrid::ToggleExpanded(TAcGridRowObject* rowObject, int row)
{
    HideComboEditor();
    if (rowObject && !rowObjects_) {
        rowObject->Expanded = !rowObject->Expanded;
    } else if (rowObject && !rowObject->Expanded) {
        rowObject->Expanded = true;
    } else if (rowObject) {
        rowObject->Expanded = false;
        // Only the row's own descendants go: the rows below it up to the next one of its level or shallower.
        BeginUpdate();
        while (const TAcGridRowObject* next = GetRowObject(row + 1)) {
            if (next->Level <= rowObject->Level)
                break;
            DeleteRow(row + 1);
        }
        EndUpdate();
    }
    SetRow(row);
}

void TCustomAcGrid::ShowComboEditor()
{
    if (ColCount() < 2 || row_ < fixedRows_ || (rowObjects_ && !GetRowObject(row_)))
        return;
    editorRow_ = GetRowObject(row_);
    editorRowIndex_ = row_;
    PlaceEditor();
    editor_->show();
    editor_->setFocus();
    editor_->setText(GetCellText(1, row_));
    editor_->selectAll();
}

void TCustomAcGrid::HideComboEditor()
{
    if (!editor_->isVisible())
        return;
    Guard([this] {
        const QScopedValueRollback guard(storing_, true);
        StoreEditorText();
    });
    ForgetRowObject(nullptr);
}

void TCustomAcGrid::ClearRows()
{
    ForgetRowObject(nullptr);
    if (rowObjects_)
        rowObjects_->clear();
    SetFixedRows(0);
    SetRowCount(0);
    viewport()->update();
}

void TCustomAcGrid::DoCellDblClick(int, int, TAcGridRowObject*) {}

void TCustomAcGrid::DoCellRightClick(int, int, TAcGridRowObject*) {}

void TCustomAcGrid::StoreEditorText()
{
    editor_->CloseUp();
    if (rowObjects_ && editorRow_)
        editorRow_->SetCellText(1, editor_->text());
}

void TCustomAcGrid::DoDrawCell(TCanvas& canvas, bool& draw, TAcGridRowObject* rowObject, TGridDrawState state,
                               const TRect& rect, int row, int column)
{
    if (OnDrawCell)
        OnDrawCell(canvas, draw, rowObject, state, rect, row, column);
}

void TCustomAcGrid::GetTextIndent(int& x, int column, int level) const
{
    x += column == fixedCols_ ? 2 + (level + 1) * distanceLevel_ : 3;
}

void TCustomAcGrid::FillCellBackground(TCanvas& canvas, const TRect& rect)
{
    canvas.FillRect(rect);
}

void TCustomAcGrid::DoGetLevelColor(TAcGridRowObject* rowObject, TCanvas& canvas, int)
{
    if (OnGetLevelColor)
        OnGetLevelColor(rowObject, canvas.Font.Color);
}

int TCustomAcGrid::LevelOf(int row) const
{
    if (rowObjects_) {
        const TAcGridRowObject* object = GetRowObject(row);
        return object ? object->Level : 0;
    }
    return OnGetLevel ? OnGetLevel(row) : 0;
}

bool TCustomAcGrid::HasSquare(int row) const
{
    if (rowObjects_) {
        const TAcGridRowObject* object = GetRowObject(row);
        return object && object->GetSquareAbility();
    }
    return OnGetSquareAbility && OnGetSquareAbility(row);
}

bool TCustomAcGrid::IsExpanded(int row) const
{
    if (rowObjects_) {
        const TAcGridRowObject* object = GetRowObject(row);
        return object && object->Expanded;
    }
    return OnGetExpandedStatus && OnGetExpandedStatus(row);
}

void TCustomAcGrid::paintEvent(QPaintEvent*)
{
    Guard([this] {
        TCanvas canvas(*viewport());
        canvas.Font = FromQFont(font());
        canvas.FillRect(FromQRect(viewport()->rect()), color_);
        for (const int row : ShownRows())
            for (int column = 0; column < ColCount(); ++column)
                DrawCell(canvas, column, row, CellRect(column, row));
        DrawGridLines(canvas);
    });
}

void TCustomAcGrid::DrawCell(TCanvas& canvas, int column, int row, const TRect& rect)
{
    const TBrush brush = canvas.Brush;
    const TPen pen = canvas.Pen;
    const TFont font = canvas.Font;
    TGridDrawState state;
    const bool fixed = column < fixedCols_ || row < fixedRows_;
    const bool current = row == row_ && (column == col_ || options_.testFlag(goRowSelect));
    if (fixed)
        state |= gdFixed;
    else if (current)
        state |= hasFocus() || editor_->hasFocus() ? TGridDrawState(gdSelected | gdFocused) : gdSelected;
    canvas.Brush.Color = fixed || !current ? color_ : clWindow;
    canvas.Font.Color = clWindowText;
    FillCellBackground(canvas, rect);
    if (current && !fixed && options_.testFlag(goRowSelect)) {
        canvas.Pen.Color = kRowFrame;
        canvas.Line(rect.Left, rect.Top, rect.Right, rect.Top);
        canvas.Line(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom - 1);
        if (column == 0)
            canvas.Line(rect.Left, rect.Top, rect.Left, rect.Bottom);
        if (column == ColCount() - 1)
            canvas.Line(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom);
    }
    TAcGridRowObject* rowObject = GetRowObject(row);
    bool draw = true;
    DoDrawCell(canvas, draw, rowObject, state, rect, row, column);
    if (draw && !ownerDraw_)
        DefaultDrawCell(canvas, rowObject, rect, row, column);
    canvas.Brush = brush;
    canvas.Pen = pen;
    canvas.Font = font;
}

void TCustomAcGrid::DefaultDrawCell(TCanvas& canvas, TAcGridRowObject* rowObject, const TRect& rect, int row,
                                    int column)
{
    if (column == checkBoxColumn_) {
        DrawCheckBox(canvas, rect, OnGetCheckStatus ? OnGetCheckStatus(column, row) : 0);
        return;
    }
    const int level = LevelOf(row);
    int x = rect.Left;
    GetTextIndent(x, column, level);
    if (column == 0 && HasSquare(row)) {
        const int left = rect.Left + 2 + level * distanceLevel_ + (distanceLevel_ - kSquare) / 2;
        DrawSquare(canvas, CenterRect({left, rect.Top, left + kSquare, rect.Bottom}, kSquare, kSquare),
                   IsExpanded(row));
    }
    DoGetLevelColor(rowObject, canvas, column);
    const TRect room{x, rect.Top, rect.Right - 2, rect.Bottom};
    if (room.IsEmpty())
        return;
    const QString text = EllipsisText(canvas.Font, GetCellText(column, row), room.Width());
    canvas.DrawText(room, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
}

void TCustomAcGrid::DrawGridLines(TCanvas& canvas)
{
    if (!LineWidth())
        return;
    canvas.Pen.Color = kLines;
    const int bottom = RowTop(rowCount_ - 1) + defaultRowHeight_ + 1;
    const int right = ColLeft(ColCount() - 1) + colWidths_.back() + 1;
    if (options_ & (goVertLine | goFixedVertLine))
        for (int column = 0; column < ColCount(); ++column) {
            const int x = ColLeft(column) + colWidths_[column];
            canvas.Line(x, 0, x, std::min(bottom, viewport()->height()));
        }
    if (options_ & (goHorzLine | goFixedHorzLine))
        for (const int row : ShownRows())
            canvas.Line(0, RowTop(row) + defaultRowHeight_, right, RowTop(row) + defaultRowHeight_);
}

void TCustomAcGrid::mousePressEvent(QMouseEvent* event)
{
    Guard([&] { Press(*event); });
}

void TCustomAcGrid::Press(QMouseEvent& event)
{
    int column = 0;
    int row = 0;
    MouseToCell(event.position().toPoint().x(), event.position().toPoint().y(), column, row);
    if (column < fixedCols_ || row < fixedRows_ || column < 0 || row < 0)
        return;
    HideComboEditor();
    setFocus(Qt::MouseFocusReason);
    col_ = column;
    SetRow(row);
    if (event.button() == Qt::RightButton)
        return DoCellRightClick(column, row, GetRowObject(row));
    if (event.button() != Qt::LeftButton)
        return;
    Q_EMIT AcGridOnClick(column, row);
    Q_EMIT OnClick();
    if (column == 1 && column != checkBoxColumn_ && (!rowObjects_ || GetRowObject(row)))
        ShowComboEditor();
}

void TCustomAcGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    Guard([&] {
        Press(*event);
        int column = 0;
        int row = 0;
        MouseToCell(event->position().toPoint().x(), event->position().toPoint().y(), column, row);
        if (event->button() != Qt::LeftButton || column < 0 || row < fixedRows_ || column == checkBoxColumn_)
            return;
        TAcGridRowObject* rowObject = GetRowObject(row);
        DoCellDblClick(column, row, rowObject);
        if (HasSquare(row))
            ToggleExpanded(rowObject, row);
    });
}

void TCustomAcGrid::keyPressEvent(QKeyEvent* event)
{
    Guard([&] {
        const int page = std::max(VisibleRows() - 1, 1);
        const int last = rowCount_ - 1;
        switch (event->key()) {
        case Qt::Key_Up: return SetRow(std::max(row_ - 1, fixedRows_));
        case Qt::Key_Down: return SetRow(std::min(row_ + 1, last));
        case Qt::Key_PageUp: return SetRow(std::max(row_ - page, fixedRows_));
        case Qt::Key_PageDown: return SetRow(std::min(row_ + page, last));
        case Qt::Key_Home: return SetRow(fixedRows_);
        case Qt::Key_End: return SetRow(last);
        case Qt::Key_Left: return SetCol(std::max(col_ - 1, fixedCols_));
        case Qt::Key_Right: return SetCol(col_ + 1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2: return ShowComboEditor();
        default: event->ignore();
        }
    });
}

void TCustomAcGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (!popupMenu_)
        return event->ignore();
    popupMenu_->exec(event->globalPos());
}

void TCustomAcGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TCustomAcGrid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    Guard([this] { AdjustColWidths(); });
}

void TCustomAcGrid::scrollContentsBy(int, int)
{
    PlaceEditor();
    viewport()->update();
}

void TCustomAcGrid::PlaceEditor()
{
    if (ColCount() < 2)
        return;
    int row = editorRowIndex_;
    if (editorRow_ && rowObjects_) {
        const auto found =
            std::ranges::find(*rowObjects_, editorRow_, &std::unique_ptr<TAcGridRowObject>::get);
        row = fixedRows_ + static_cast<int>(found - rowObjects_->begin());
    }
    editorRowIndex_ = row;
    const TRect cell = CellRect(1, std::max(row, 0));
    editor_->setGeometry(ColLeft(1) + 1, cell.Top + 1, colWidths_[1] - 2, defaultRowHeight_ - 1);
}

int TCustomAcGrid::LineWidth() const
{
    return options_ & (goVertLine | goHorzLine | goFixedVertLine | goFixedHorzLine) ? 1 : 0;
}

int TCustomAcGrid::RowTop(int row) const
{
    const int pitch = defaultRowHeight_ + LineWidth();
    if (row < fixedRows_)
        return row * pitch;
    return (fixedRows_ + row - TopRow()) * pitch;
}

int TCustomAcGrid::ColLeft(int column) const
{
    int left = 0;
    for (int c = 0; c < column && c < ColCount(); ++c)
        left += colWidths_[c] + LineWidth();
    return column < fixedCols_ ? left : left - horizontalScrollBar()->value();
}

int TCustomAcGrid::VisibleRows() const
{
    const int pitch = defaultRowHeight_ + LineWidth();
    return std::max((viewport()->height() - fixedRows_ * pitch) / pitch, 1);
}

int TCustomAcGrid::TopRow() const
{
    return fixedRows_ + verticalScrollBar()->value();
}

void TCustomAcGrid::UpdateScrollBars()
{
    const int scrolling = std::max(rowCount_ - fixedRows_, 0);
    verticalScrollBar()->setRange(0, std::max(scrolling - VisibleRows(), 0));
    verticalScrollBar()->setPageStep(VisibleRows());
    const int width = std::accumulate(colWidths_.begin(), colWidths_.end(), 0) + ColCount() * LineWidth();
    horizontalScrollBar()->setRange(0, std::max(width - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    PlaceEditor();
    viewport()->update();
}

void TCustomAcGrid::ScrollIntoView(int row)
{
    if (row < fixedRows_)
        return;
    const int offset = row - fixedRows_;
    QScrollBar& bar = *verticalScrollBar();
    if (offset < bar.value())
        bar.setValue(offset);
    else if (offset >= bar.value() + VisibleRows())
        bar.setValue(offset - VisibleRows() + 1);
}

} // namespace pelmora::inspector
