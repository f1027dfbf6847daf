#pragma once

#include "inspector/AcComboBox.h"
#include "platform/ui/Canvas.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace pelmora::inspector {

/// What stands behind one row of a grid: its level in the tree, whether it is expanded, and the texts of its
/// cells.
class TAcGridRowObject {
public:
    virtual ~TAcGridRowObject() = default;

    int Level = 0;
    bool Expanded = false;
    QStringList Cells;

    virtual QString GetCellText(int column) const { return Cells.value(column); }
    virtual void SetCellText(int column, const QString& text);
    /// Whether the row can have children.
    virtual bool GetExpandAbility() const { return false; }
    /// Whether the row shows the square that expands and collapses it.
    virtual bool GetSquareAbility() const { return false; }
    /// The values that the editor's drop-down offers.
    virtual void GetValueList(QStringList& list) const { list.clear(); }
    virtual bool HasValueList() const { return false; }
};

/// A grid of name and value rows that form a tree, with an editor in place. In row-object mode a list of row
/// objects, one per row below the fixed ones, supplies texts, levels and expansion; in event mode the `OnGet`
/// handlers do. Cells are edited only through the editor, which covers the current row's cell in column 1.
class TCustomAcGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum TGridOption {
        goFixedVertLine = 1,
        goFixedHorzLine = 2,
        goVertLine = 4,
        goHorzLine = 8,
        goRangeSelect = 16,
        goEditing = 32,
        goRowSelect = 64,
        goThumbTracking = 128,
    };
    Q_DECLARE_FLAGS(TGridOptions, TGridOption)
    Q_FLAG(TGridOptions)

    enum TGridDrawFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
    Q_DECLARE_FLAGS(TGridDrawState, TGridDrawFlag)

private:
    Q_PROPERTY(bool AllowExtraResizeCols MEMBER AllowExtraResizeCols)
    Q_PROPERTY(int Capacity READ Capacity WRITE SetCapacity)
    Q_PROPERTY(int CheckBoxColumn READ CheckBoxColumn WRITE SetCheckBoxColumn)
    Q_PROPERTY(int Col READ Col WRITE SetCol)
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(ushort DistanceLevel READ DistanceLevel WRITE SetDistanceLevel)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(int Row READ Row WRITE SetRow)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)

public:
    explicit TCustomAcGrid(QWidget* parent = nullptr);
    ~TCustomAcGrid() override;

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int value);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int value);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int value);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int value);
    /// The current cell. Setting the row scrolls it into view.
    int Col() const { return col_; }
    void SetCol(int value);
    int Row() const { return row_; }
    void SetRow(int value);
    int ColWidth(int column) const { return colWidths_.at(column); }
    void SetColWidth(int column, int width);
    int DefaultColWidth() const { return defaultColWidth_; }
    /// Gives every column this width.
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions value);

    /// Row-object mode. Leaving it frees the row objects; coming back starts an empty list.
    bool UseRowObjects() const { return rowObjects_.has_value(); }
    void SetUseRowObjects(bool value);
    /// Leaves all drawing of cells to `OnDrawCell`.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value);
    int Capacity() const;
    void SetCapacity(int value);
    /// The indentation of a level, in pixels.
    ushort DistanceLevel() const { return distanceLevel_; }
    void SetDistanceLevel(ushort value);
    /// The column drawn as check boxes, -1 for none.
    int CheckBoxColumn() const { return checkBoxColumn_; }
    void SetCheckBoxColumn(int value);
    bool AllowExtraResizeCols = true;

    /// Takes the row object and inserts it at that index of the list, or appends it when the index is
    /// negative. Only in row-object mode; the row count follows unless an update is open.
    bool AddRowObject(std::unique_ptr<TAcGridRowObject> row, int index = -1);
    /// The object of a grid row; null in event mode or out of range.
    TAcGridRowObject* GetRowObject(int row) const;
    QString GetCellText(int column, int row) const;
    /// While an update is open the row count does not follow the list. `EndUpdate` sets it from the list, to
    /// at least one row below the fixed ones, and repaints; in event mode it leaves the row count alone.
    void BeginUpdate();
    void EndUpdate();
    /// The cell under a point of the viewport, or -1 for each coordinate that lies outside the cells.
    void MouseToCell(int x, int y, int& column, int& row) const;
    /// The cell's bounds in the viewport.
    TRect CellRect(int column, int row) const;
    /// Deletes a row below the fixed ones, with its row object.
    void DeleteRow(int row);

    TAcComboBox& Editor() const { return *editor_; }
    /// The row object that the editor was shown for; null once that row is gone.
    TAcGridRowObject* EditorRow() const { return editorRow_; }

    virtual void ToggleExpanded(TAcGridRowObject* rowObject, int row);
    /// Places the editor over the current row's cell of column 1, with its text, and gives it the focus.
    virtual void ShowComboEditor();
    /// Writes the editor's text back and hides it.
    void HideComboEditor();
    virtual void AdjustColWidths() {}
    virtual void ClearRows();

    /// The menu of a right click; not owned.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* value) { popupMenu_ = value; }

    std::function<void(TCanvas& canvas, bool& draw, TAcGridRowObject* rowObject, TGridDrawState state,
                       const TRect& rect, int row, int column)>
        OnDrawCell;
    std::function<void(TAcGridRowObject* rowObject, TColor& color)> OnGetLevelColor;
    std::function<bool(int row)> OnGetExpandAbility;
    std::function<bool(int row)> OnGetSquareAbility;
    std::function<bool(int row)> OnGetExpandedStatus;
    /// 0 no mark, 1 a red mark, 2 a grey mark.
    std::function<int(int column, int row)> OnGetCheckStatus;
    std::function<void(int column, int row, QString& text)> OnGetCellText;
    std::function<int(int row)> OnGetLevel;

Q_SIGNALS:
    void OnClick();
    void AcGridOnClick(int column, int row);

protected:
    virtual void DoCellDblClick(int column, int row, TAcGridRowObject* rowObject);
    virtual void DoCellRightClick(int column, int row, TAcGridRowObject* rowObject);
    /// Closes the drop-down; in row-object mode the editor's text becomes the text of its cell.
    virtual void StoreEditorText();
    virtual void DoDrawCell(TCanvas& canvas, bool& draw, TAcGridRowObject* rowObject, TGridDrawState state,
                            const TRect& rect, int row, int column);
    virtual void GetTextIndent(int& x, int column, int level) const;
    virtual void FillCellBackground(TCanvas& canvas, const TRect& rect);
    /// The text colour of a cell: the handler's when there is one.
    virtual void DoGetLevelColor(TAcGridRowObject* rowObject, TCanvas& canvas, int column);

    int LevelOf(int row) const;
    bool HasSquare(int row) const;
    bool IsExpanded(int row) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DrawCell(TCanvas& canvas, int column, int row, const TRect& rect);
    void DefaultDrawCell(TCanvas& canvas, TAcGridRowObject* rowObject, const TRect& rect, int row,
                         int column);
    void DrawGridLines(TCanvas& canvas);
    /// The fixed rows and the scrolled ones that the viewport shows.
    std::vector<int> ShownRows() const;
    void Press(QMouseEvent& event);
    void FollowList();
    void ForgetRowObject(const TAcGridRowObject* rowObject);
    void PlaceEditor();
    int RowTop(int row) const;
    int ColLeft(int column) const;
    int LineWidth() const;
    int VisibleRows() const;
    int TopRow() const;
    void UpdateScrollBars();
    void ScrollIntoView(int row);

    std::vector<int> colWidths_;
    int rowCount_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int col_ = 0;
    int row_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TColor color_ = clWindow;
    TGridOptions options_ = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    std::optional<std::vector<std::unique_ptr<TAcGridRowObject>>> rowObjects_;
    bool ownerDraw_ = false;
    int updating_ = 0;
    ushort distanceLevel_ = 12;
    int checkBoxColumn_ = -1;
    QPointer<QMenu> popupMenu_;
    TAcComboBox* editor_;
    TAcGridRowObject* editorRow_ = nullptr;
    int editorRowIndex_ = -1;
    bool storing_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TCustomAcGrid::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCustomAcGrid::TGridDrawState)

} // namespace pelmora::inspector
