#include "app/MainWindow.h"

#include "inspector/RTTIViewer.h"
#include "kit/panels/KitPanel.h"
#include "platform/ui/Strings.h"

#include <QColorDialog>

namespace pelmora::test {
namespace {

using inspector::TRTTIViewer;

class Inspectors : public MainWindow {
protected:
    void SetUp() override { StartWithSample(); }

    /// The inspector window that looks at the object.
    TRTTIViewer& ViewerOf(const QObject* object) const
    {
        for (TRTTIViewer* viewer : window->findChildren<TRTTIViewer*>())
            if (viewer->Instance() == object)
                return *viewer;
        throw std::runtime_error("No inspector");
    }
    static void DoubleClick(TRTTIViewer& viewer, int row)
    {
        viewer.Grid().SetRow(row);
        QTest::mouseDClick(viewer.Grid().viewport(), Qt::LeftButton, {},
                           viewer.Grid().CellRect(0, row).ToQRect().center());
    }
    static void ClickValue(TRTTIViewer& viewer, int row)
    {
        viewer.Grid().SetRow(row);
        QTest::mouseClick(viewer.Grid().viewport(), Qt::LeftButton, {},
                          viewer.Grid().CellRect(1, row).ToQRect().center());
    }
};

TEST_F(Inspectors, TheFirstShowsTheMainPanelAndItsCaptionAndRepaintsWhatItChanges)
{
    auto& panel = Find<panels::TKitPanel>(*window, "PanelMain");
    Menu("Objinsp11").Click();
    TRTTIViewer& viewer = ViewerOf(&panel);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Combo().itemText(0), u"Current: PanelMain;TKitPanel"_qs);
    auto& grid = viewer.Grid();
    const int caption = grid.FindRow("Caption");
    ASSERT_GE(caption, 0);
    EXPECT_EQ(grid.GetCellText(1, caption), u"(TPanelCaption)"_qs);
    DoubleClick(viewer, caption);
    const int height = grid.FindRow("Height", caption);
    ASSERT_GT(height, caption);
    EXPECT_EQ(grid.GetCellText(1, height), QString::number(panel.Caption()->Height()));
    EXPECT_EQ(grid.PropertyRow(height)->Level, 2);

    user.Dialog([](QWidget& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0xC0, 0x20, 0x40));
        dynamic_cast<QColorDialog&>(dialog).accept();
    });
    ClickValue(viewer, grid.FindRow("Color"));
    QTest::mouseClick(&grid.Editor().Button(), Qt::LeftButton);
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(panel.Color(), Rgb(0xC0, 0x20, 0x40));
    const QImage shown = Render(panel);
    // The gradient of the panel starts with its colour, above the value boxes.
    EXPECT_EQ(PixelAt(shown, shown.width() / 2, 0), Rgb(0xC0, 0x20, 0x40));
}

TEST_F(Inspectors, TheSecondShowsTheMainWindow)
{
    Menu("Objinsp21").Click();
    TRTTIViewer& viewer = ViewerOf(window.get());
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Combo().itemText(0), u"Current: FormMain;TFormMain"_qs);
    const int caption = viewer.Grid().FindRow("Caption");
    ASSERT_GE(caption, 0);
    EXPECT_EQ(viewer.Grid().GetCellText(1, caption), window->windowTitle());
}

TEST_F(Inspectors, ARebuildEmptiesTheInspectorOfAControlItFrees)
{
    auto& pages = Find(*window, "PageControl");
    TRTTIViewer& viewer = inspector::ShowObjectInspector1(&pages, *window);
    const auto lines = [&] {
        QStringList lines;
        for (int i = 0; i < viewer.Combo().count(); ++i)
            lines.append(viewer.Combo().itemText(i).section(u';', 0, 0));
        return lines;
    };
    EXPECT_THAT(lines(), testing::Contains(u"DynTab_friends"_qs));
    auto& tab = Find(*window, "DynTab_friends");
    viewer.Combo().setCurrentIndex(static_cast<int>(lines().indexOf(u"DynTab_friends"_qs)));
    Q_EMIT viewer.Combo().activated(viewer.Combo().currentIndex());
    ASSERT_EQ(viewer.Instance(), &tab);
    EXPECT_EQ(lines().at(1), u"Parent: PageControl"_qs);
    EXPECT_GT(viewer.Grid().RowCount(), 1);

    viewer.SetInstance(&pages);
    window->RebuildFromDocument();
    // The page control stays; the lines of the sheets it freed go.
    EXPECT_EQ(viewer.Instance(), &pages);
    EXPECT_EQ(lines().front(), u"Current: PageControl"_qs);
    EXPECT_THAT(lines(), testing::Not(testing::Contains(u"DynTab_friends"_qs)));
    viewer.SetInstance(&Find(*window, "DynTab_friends"));
    window->RebuildFromDocument();
    EXPECT_EQ(viewer.Grid().RowCount(), 0);
    EXPECT_EQ(viewer.Combo().count(), 0);
    EXPECT_EQ(viewer.Instance(), nullptr);
}

TEST_F(Inspectors, NamesAndTextsOfAnyLengthShowShort)
{
    const std::string huge(2'000'000, 'f');
    Categories->FindByName("friends")->Name = Categories->FindByName("friends")->Caption = huge;
    window->RebuildFromDocument();
    auto& tab = Find(*window, ("DynTab_" + huge).c_str());
    TRTTIViewer& viewer = inspector::ShowObjectInspector1(&tab, *window);
    QStringList shown;
    for (int line = 0; line < viewer.Combo().count(); ++line)
        shown << viewer.Combo().itemText(line);
    for (int row = 0; row < viewer.Grid().RowCount(); ++row)
        shown << viewer.Grid().GetCellText(1, row);
    // The line of the tab in the drop-down, its name and its caption at least.
    EXPECT_GE(shown.filter(u"fff"_qs).size(), 3);
    for (const QString& text : shown)
        EXPECT_LE(text.size(), kLongestCaption + 30);
}

} // namespace
} // namespace pelmora::test
