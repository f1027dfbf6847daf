#include "inspector/RTTIViewer.h"

#include "Subject.h"
#include "platform/ui/Widgets.h"
#include "support/ui/Ui.h"

#include <QColorDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelmora::test {
namespace {

using inspector::TAcComboBox;
using inspector::TPropStringGrid;
using inspector::TRTTIViewer;

class Inspector : public testing::Test {
protected:
    void SetUp() override
    {
        root->SetChild(child);
        viewer.SetInstance(root);
        ShowActive(viewer);
    }

    TPropStringGrid& Grid() const { return viewer.Grid(); }
    TAcComboBox& Editor() const { return Grid().Editor(); }
    int RowOf(const char* name, int parent = -1) const
    {
        const int row = Grid().FindRow(name, parent);
        if (row < 0)
            throw std::runtime_error(std::string("No row ") + name);
        return row;
    }
    QString ValueOf(int row) const { return Grid().GetCellText(1, row); }
    QPoint CellCenter(int column, int row) const
    {
        Grid().SetRow(row);
        return Grid().CellRect(column, row).ToQRect().center();
    }
    void Click(int column, int row) const
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellCenter(column, row));
    }
    void DoubleClick(int column, int row) const
    {
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellCenter(column, row));
    }
    /// Opens the editor on the property's value and types a new one.
    void Retype(const char* name, const char* text) const
    {
        Click(1, RowOf(name));
        Editor().clear();
        QTest::keyClicks(&Editor(), QString::fromUtf8(text));
    }
    /// Moves the focus away from the editor, which writes what it holds.
    void Leave() const { Click(0, RowOf("Align")); }

    DialogScript user;
    QWidget owner;
    TRTTIViewer viewer{&owner};
    Subject* root = new Subject("root", &owner);
    Subject* child = new Subject("child", root);
};

TEST_F(Inspector, ListsThePropertiesAndExpandsAnObjectOneLevelDeeper)
{
    EXPECT_EQ(Grid().GetCellText(0, 0), u"Align"_qs);
    EXPECT_EQ(ValueOf(RowOf("Count")), u"7"_qs);
    const int rows = Grid().RowCount();
    const int childRow = RowOf("Child");
    EXPECT_EQ(ValueOf(childRow), u"(Subject)"_qs);
    child->Count = 11;
    DoubleClick(0, childRow);
    EXPECT_EQ(Grid().RowCount(), rows * 2);
    EXPECT_EQ(RowOf("Align", childRow), childRow + 1);
    EXPECT_EQ(ValueOf(RowOf("Count", childRow)), u"11"_qs);
    EXPECT_EQ(Grid().PropertyRow(childRow + 1)->Level, 2);
    EXPECT_EQ(Grid().Row(), childRow);

    const int fontRow = RowOf("Font", childRow);
    DoubleClick(0, fontRow);
    EXPECT_EQ(Grid().PropertyRow(RowOf("Name", fontRow))->Level, 3);
    // Collapsing the child takes its rows and its font's, and nothing after them.
    DoubleClick(0, childRow);
    EXPECT_EQ(Grid().RowCount(), rows);
    EXPECT_EQ(Grid().GetCellText(0, childRow + 1), u"Count"_qs);

    Grid().MaxLevel = 1;
    DoubleClick(0, childRow);
    EXPECT_EQ(Grid().RowCount(), rows);
}

TEST_F(Inspector, ValuesAreColouredByLevel)
{
    struct Exposed : TPropStringGrid {
        using TPropStringGrid::DoGetLevelColor;
    };
    auto& grid = static_cast<Exposed&>(Grid());
    const std::pair<int, TColor> levels[] = {{1, 0x2211BB}, {2, 0xBE6103}, {3, 0x287334},
                                             {4, 0xF07155}, {5, 0x6A1768}, {6, 0x624139}};
    QImage image(1, 1, QImage::Format_RGB32);
    TCanvas canvas(image);
    inspector::TAcGridRowObject row;
    for (const auto& [level, color] : levels) {
        row.Level = level;
        canvas.Font.Color = clWindowText;
        grid.DoGetLevelColor(&row, canvas, 1);
        EXPECT_EQ(canvas.Font.Color, color) << level;
        canvas.Font.Color = clWindowText;
        grid.DoGetLevelColor(&row, canvas, 0);
        EXPECT_EQ(canvas.Font.Color, clWindowText);
    }
}

TEST_F(Inspector, TheEditorWritesAChangedValueWhenItLosesTheFocus)
{
    Click(1, RowOf("Count"));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), u"7"_qs);
    EXPECT_EQ(Editor().selectedText(), u"7"_qs);
    EXPECT_EQ(Editor().geometry().top(), Grid().CellRect(1, RowOf("Count")).Top + 1);
    QTest::keyClicks(&Editor(), u"12"_qs);
    Leave();
    EXPECT_EQ(root->Count, 12);
    EXPECT_EQ(ValueOf(RowOf("Count")), u"12"_qs);

    // A set is not written: the row goes on showing what the object holds.
    Retype("Style", "[]");
    Leave();
    EXPECT_EQ(root->Style, fsBold | fsUnderline);
    EXPECT_EQ(ValueOf(RowOf("Style")), u"[fsBold,fsUnderline]"_qs);
    Retype("Fixed", "9");
    Leave();
    EXPECT_EQ(ValueOf(RowOf("Fixed")), u"5"_qs);
}

TEST_F(Inspector, AValueThatDoesNotConvertShowsAnErrorAndChangesNothing)
{
    user.Message("\"1x\" is not a valid integer value");
    Retype("Count", "1x");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(root->Count, 7);
    EXPECT_EQ(Editor().text(), u"7"_qs);
    Leave();
    EXPECT_EQ(ValueOf(RowOf("Count")), u"7"_qs);
}

TEST_F(Inspector, TheButtonAndTheListDependOnTheKind)
{
    const struct {
        const char* Name;
        bool Button;
        TAcComboBox::TButtonStyle Style;
        QStringList Items;
    } cases[] = {{"Align",
                  true,
                  TAcComboBox::btnsNone,
                  {u"alNone"_qs, u"alTop"_qs, u"alBottom"_qs, u"alLeft"_qs, u"alRight"_qs, u"alClient"_qs}},
                 {"Paint", true, TAcComboBox::btnsDownArrow, {}},
                 {"Flag", true, TAcComboBox::btnsDownArrow, {u"False"_qs, u"True"_qs}},
                 {"Count", false, TAcComboBox::btnsDownArrow, {}},
                 {"Style",
                  true,
                  TAcComboBox::btnsDownArrow,
                  {u"fsBold"_qs, u"fsItalic"_qs, u"fsUnderline"_qs, u"fsStrikeOut"_qs}},
                 {"Text", true, TAcComboBox::btnsDownArrow, {}}};
    for (const auto& each : cases) {
        Click(1, RowOf(each.Name));
        EXPECT_EQ(Editor().Button().isVisible(), each.Button) << each.Name;
        EXPECT_EQ(Editor().ButtonStyle(), each.Style) << each.Name;
        EXPECT_EQ(Editor().Items(), each.Items) << each.Name;
    }
}

TEST_F(Inspector, AChoiceFromTheDropDownIsWritten)
{
    Click(1, RowOf("Align"));
    QTest::mouseClick(&Editor().Button(), Qt::LeftButton);
    ASSERT_TRUE(Editor().DroppedDown());
    auto& list = Editor().Popup().List();
    EXPECT_EQ(list.currentItem()->text(), u"alClient"_qs);
    const QRect line = list.visualItemRect(list.item(4));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_FALSE(Editor().DroppedDown());
    EXPECT_EQ(Editor().text(), u"alRight"_qs);
    EXPECT_TRUE(Editor().hasFocus());
    Click(0, RowOf("Count"));
    EXPECT_EQ(root->Align, alRight);
}

TEST_F(Inspector, TheColourDialogWritesTheChosenColourAtOnce)
{
    user.Dialog([](QWidget& dialog) {
        auto& colors = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(colors.currentColor(), ToQColor(ColorToRGB(clBtnFace)));
        colors.setCurrentColor(QColor(0x10, 0x20, 0x30));
        colors.accept();
    });
    Click(1, RowOf("Paint"));
    QTest::mouseClick(&Editor().Button(), Qt::LeftButton);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(root->Paint, Rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(Editor().text(), u"3153936"_qs);
    // The window may not be active again yet; the editor is the one that will have the keys.
    EXPECT_EQ(viewer.focusWidget(), &Editor());

    user.Dialog([](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).reject(); });
    QTest::mouseClick(&Editor().Button(), Qt::LeftButton);
    EXPECT_EQ(root->Paint, Rgb(0x10, 0x20, 0x30));
}

TEST_F(Inspector, TheStringEditorEditsTheText)
{
    user.Dialog([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"String List Editor"_qs);
        auto& memo = Find<QPlainTextEdit>(dialog, "Memo");
        EXPECT_EQ(memo.toPlainText(), u"hello"_qs);
        memo.setPlainText(u"two\nlines"_qs);
        ClickButton(dialog, "OK");
    });
    Click(1, RowOf("Text"));
    QTest::mouseClick(&Editor().Button(), Qt::LeftButton);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(Editor().text(), u"two\r\nlines"_qs);
    Leave();
    EXPECT_EQ(root->Text, u"two\r\nlines"_qs);
}

TEST_F(Inspector, TheRowsOfADestroyedObjectGo)
{
    const int rows = Grid().RowCount();
    const int childRow = RowOf("Child");
    DoubleClick(0, childRow);
    Click(1, RowOf("Count", childRow));
    ASSERT_TRUE(Editor().isVisible());
    QTest::keyClicks(&Editor(), u"3"_qs);
    delete child;
    EXPECT_EQ(Grid().RowCount(), rows);
    EXPECT_FALSE(Grid().PropertyRow(childRow)->Expanded);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Grid().GetCellText(0, childRow + 1), u"Count"_qs);

    delete root;
    EXPECT_EQ(Grid().RowCount(), 0);
    EXPECT_EQ(viewer.Instance(), nullptr);
    EXPECT_EQ(viewer.Combo().count(), 0);
}

TEST_F(Inspector, TheMenuRefreshesTheValuesAndShowsTheCredits)
{
    const QList<QAction*> actions = viewer.Menu().actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(Grid().PopupMenu(), &viewer.Menu());
    root->Count = 40;
    EXPECT_EQ(ValueOf(RowOf("Count")), u"7"_qs);
    actions[1]->trigger();
    EXPECT_EQ(actions[1]->text(), u"Refresh"_qs);
    EXPECT_EQ(ValueOf(RowOf("Count")), u"40"_qs);
    user.Message("Object Inspector");
    actions[0]->trigger();
    EXPECT_TRUE(user.Done());
}

TEST(Viewer, ListsTheRelativesAndInspectsTheOneChosen)
{
    QWidget form;
    form.setObjectName(u"Form"_qs);
    auto* panel = new SubjectWidget;
    panel->setParent(&form);
    panel->setObjectName(u"Panel"_qs);
    auto* button = Named<QPushButton>("Button", panel);
    Named<QWidget>("Box", panel);
    auto* settings = new Settings(panel);
    TRTTIViewer viewer(&form);
    EXPECT_EQ(viewer.objectName(), u"ThisGrid"_qs);
    EXPECT_EQ(viewer.windowTitle(), u"Object Inspector"_qs);
    EXPECT_EQ(viewer.size(), QSize(300, 500));
    EXPECT_FALSE(viewer.isVisible());

    const auto lines = [&] {
        QStringList lines;
        for (int i = 0; i < viewer.Combo().count(); ++i)
            lines.append(viewer.Combo().itemText(i));
        return lines;
    };
    viewer.SetInstance(panel);
    EXPECT_EQ(lines(), (QStringList{u"Current: Panel;SubjectWidget"_qs, u"Parent: Form;QWidget"_qs,
                                    u"Button;QPushButton"_qs, u"Box;QWidget"_qs}));
    EXPECT_EQ(viewer.Combo().currentIndex(), 0);
    viewer.Combo().setCurrentIndex(2);
    Q_EMIT viewer.Combo().activated(2);
    EXPECT_EQ(viewer.Instance(), button);
    EXPECT_EQ(viewer.Grid().Instance(), button);
    EXPECT_EQ(lines().front(), u"Current: Button;QPushButton"_qs);

    viewer.SetInstance(settings);
    EXPECT_EQ(lines(), (QStringList{u"Current: TPersistent;Settings"_qs}));
    EXPECT_EQ(viewer.Grid().GetCellText(0, viewer.Grid().FindRow("Width")), u"Width"_qs);

    form.show();
    button->setFocus();
    viewer.SetInstance(&form);
    EXPECT_EQ(lines(), (QStringList{u"Current: Form;QWidget"_qs, u"Button;QPushButton"_qs}));
}

TEST(Viewer, DrawsALineAsTheNameAndFurtherRightTheClassInGrey)
{
    // The columns where each colour first and last appears, without anti-aliasing to blur them.
    const auto columns = [](bool selected, TColor color) {
        QImage image(400, 20, QImage::Format_RGB32);
        image.fill(ToQColor(selected ? clNavy : clWhite));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        inspector::TRelativesCombo::PaintLine(painter, image.rect(), u"Current: PanelMain;TKitPanel"_qs,
                                              selected);
        painter.end();
        std::pair<int, int> found{-1, -1};
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (PixelAt(image, x, y) == color) {
                    found = {found.first < 0 ? x : found.first, x};
                    break;
                }
        return found;
    };
    const auto [nameStart, nameEnd] = columns(false, clBlack);
    const auto [classStart, classEnd] = columns(false, clSilver);
    EXPECT_GE(nameStart, 0);
    EXPECT_LT(nameEnd, classStart);
    // One pixel for the bearings of the first letters.
    EXPECT_NEAR(classStart - nameStart, 190, 1);
    EXPECT_GT(classEnd, classStart);
    EXPECT_EQ(columns(true, clWhite).first, nameStart);
    EXPECT_EQ(columns(true, clBlack).first, -1);
}

} // namespace
} // namespace pelmora::test
