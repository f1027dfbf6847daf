#include "inspector/AcGrid.h"

#include "support/ui/Ui.h"

namespace pelmora::test {
namespace {

using inspector::TAcGridRowObject;
using inspector::TCustomAcGrid;

std::unique_ptr<TAcGridRowObject> Row(const char* name, int level, bool expanded = false)
{
    auto row = std::make_unique<TAcGridRowObject>();
    row->Cells = {QString::fromUtf8(name), u"value"_qs};
    row->Level = level;
    row->Expanded = expanded;
    return row;
}

std::vector<QString> Names(const TCustomAcGrid& grid)
{
    std::vector<QString> names;
    for (int row = grid.FixedRows(); grid.GetRowObject(row); ++row)
        names.push_back(grid.GetCellText(0, row));
    return names;
}

TEST(Grid, CollapsingARowTakesOnlyItsOwnDescendants)
{
    TCustomAcGrid grid;
    grid.SetColCount(2);
    for (auto [name, level, expanded] : {std::tuple{"a", 1, true},
                                         {"a1", 2, true},
                                         {"a1x", 3, false},
                                         {"a1y", 3, false},
                                         {"b", 1, true},
                                         {"b1", 2, false}})
        grid.AddRowObject(Row(name, level, expanded));
    // a1 is the last child of a: what follows it at a shallower level stays.
    grid.ToggleExpanded(grid.GetRowObject(1), 1);
    EXPECT_EQ(Names(grid), (std::vector{u"a"_qs, u"a1"_qs, u"b"_qs, u"b1"_qs}));
    EXPECT_FALSE(grid.GetRowObject(1)->Expanded);
    EXPECT_EQ(grid.Row(), 1);

    grid.ToggleExpanded(grid.GetRowObject(0), 0);
    EXPECT_EQ(Names(grid), (std::vector{u"a"_qs, u"b"_qs, u"b1"_qs}));
    grid.ToggleExpanded(grid.GetRowObject(1), 1);
    EXPECT_EQ(Names(grid), (std::vector{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(grid.RowCount(), 2);

    // Expanding only sets the flag; a derived grid adds the children.
    grid.ToggleExpanded(grid.GetRowObject(1), 1);
    EXPECT_TRUE(grid.GetRowObject(1)->Expanded);
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST(Grid, TheRowCountFollowsTheListOutsideAnUpdate)
{
    TCustomAcGrid grid;
    EXPECT_EQ(grid.RowCount(), 2);
    grid.SetFixedRows(1);
    grid.AddRowObject(Row("first", 1));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.GetRowObject(1)->Cells[0], u"first"_qs);
    EXPECT_EQ(grid.GetRowObject(0), nullptr);

    grid.BeginUpdate();
    grid.AddRowObject(Row("third", 1));
    grid.AddRowObject(Row("second", 1), 1);
    EXPECT_EQ(grid.RowCount(), 2);
    grid.EndUpdate();
    EXPECT_EQ(Names(grid), (std::vector{u"first"_qs, u"second"_qs, u"third"_qs}));
    EXPECT_EQ(grid.RowCount(), 4);

    grid.DeleteRow(2);
    EXPECT_EQ(Names(grid), (std::vector{u"first"_qs, u"third"_qs}));
    grid.ClearRows();
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
    grid.BeginUpdate();
    grid.EndUpdate();
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST(Grid, InEventModeTheHandlersAnswer)
{
    TCustomAcGrid grid;
    grid.AddRowObject(Row("kept", 1));
    grid.SetUseRowObjects(false);
    EXPECT_EQ(grid.GetRowObject(0), nullptr);
    grid.OnGetCellText = [](int column, int row, QString& text) { text = u"%1,%2"_qs.arg(column).arg(row); };
    EXPECT_EQ(grid.GetCellText(1, 3), u"1,3"_qs);
    EXPECT_TRUE(grid.AddRowObject(Row("ignored", 1)));
    EXPECT_EQ(grid.GetRowObject(0), nullptr);

    // Toggling flips the flag of the object it is given, and adds or deletes no row.
    grid.SetRowCount(5);
    TAcGridRowObject outside;
    grid.ToggleExpanded(&outside, 3);
    EXPECT_TRUE(outside.Expanded);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Row(), 3);
    // There is no list for an update to take the row count from.
    grid.BeginUpdate();
    grid.EndUpdate();
    EXPECT_EQ(grid.RowCount(), 5);

    grid.SetUseRowObjects(true);
    EXPECT_EQ(grid.GetRowObject(0), nullptr);
    EXPECT_EQ(grid.GetCellText(0, 0), QString());
}

int Count(const QImage& image, const TRect& rect, TColor color)
{
    int found = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            found += PixelAt(image, x, y) == color;
    return found;
}

TEST(Grid, TheCheckBoxColumnShowsTheMarksAndTheCurrentRowIsFramed)
{
    TCustomAcGrid grid;
    grid.SetUseRowObjects(false);
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetOptions(grid.Options() | TCustomAcGrid::goRowSelect);
    grid.SetCheckBoxColumn(1);
    grid.OnGetCheckStatus = [](int, int row) { return row; };
    grid.resize(300, 100);
    grid.SetRow(2);
    const QImage image = Render(grid);
    const QPoint origin = grid.viewport()->pos();
    const auto cell = [&](int column, int row) {
        return grid.CellRect(column, row).Offset(origin.x(), origin.y());
    };
    EXPECT_EQ(Count(image, cell(1, 0), clRed) + Count(image, cell(1, 0), clSilver), 0);
    EXPECT_GT(Count(image, cell(1, 1), clRed), 10);
    EXPECT_EQ(Count(image, cell(1, 1), clSilver), 0);
    EXPECT_GT(Count(image, cell(1, 2), clSilver), 10);
    EXPECT_EQ(Count(image, cell(0, 1), clNavy), 0);
    EXPECT_EQ(Count(image, cell(0, 2), clNavy), cell(0, 2).Width() * 2 + cell(0, 2).Height() * 1 - 2);
}

/// The first column of the rectangle with a dark pixel: where the text begins.
int TextStart(const QImage& image, const TRect& rect)
{
    for (int x = rect.Left; x < rect.Right; ++x)
        for (int y = rect.Top; y < rect.Bottom; ++y)
            if ((PixelAt(image, x, y).Value & 0xFF) < 0x80)
                return x - rect.Left;
    return -1;
}

TEST(Grid, TheDrawHandlerCanTakeOverAndTheFirstColumnIsIndentedByLevel)
{
    TCustomAcGrid grid;
    grid.SetUseRowObjects(false);
    grid.SetColCount(2);
    grid.SetRowCount(3);
    grid.SetCheckBoxColumn(1);
    grid.SetDistanceLevel(20);
    grid.OnGetCheckStatus = [](int, int) { return 1; };
    grid.OnGetLevel = [](int row) { return row; };
    grid.OnGetCellText = [](int, int, QString& text) { text = u"W"_qs; };
    int calls = 0;
    grid.OnDrawCell = [&](TCanvas&, bool& draw, TAcGridRowObject*, TCustomAcGrid::TGridDrawState,
                          const TRect&, int row, int) {
        ++calls;
        draw = row != 1;
    };
    grid.resize(300, 100);
    const QPoint origin = grid.viewport()->pos();
    const auto cell = [&](int column, int row) {
        return grid.CellRect(column, row).Offset(origin.x(), origin.y());
    };
    QImage image = Render(grid);
    EXPECT_EQ(calls, 6);
    EXPECT_GT(Count(image, cell(1, 0), clRed), 10);
    EXPECT_EQ(Count(image, cell(1, 1), clRed), 0);
    EXPECT_EQ(TextStart(image, cell(0, 1)), -1);
    EXPECT_GT(Count(image, cell(1, 2), clRed), 10);
    // Column 0 starts its text 2 pixels plus one step per level and one more to the right.
    EXPECT_THAT(TextStart(image, cell(0, 0)), testing::AllOf(testing::Ge(22), testing::Le(24)));
    EXPECT_EQ(TextStart(image, cell(0, 2)) - TextStart(image, cell(0, 0)), 40);

    // With the switch on the handler draws alone.
    grid.SetOwnerDraw(true);
    calls = 0;
    image = Render(grid);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(Count(image, cell(1, 0), clRed), 0);
    EXPECT_EQ(TextStart(image, cell(0, 0)), -1);
}

} // namespace
} // namespace pelmora::test
