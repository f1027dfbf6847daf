#include "app/MainWindow.h"

#include "kit/panels/KitPanel.h"
#include "kit/panels/pages/KitPageControl.h"
#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/stylers/KitToolBarStylers.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"

#include <QComboBox>
#include <QLabel>

#include <array>
#include <variant>

namespace pelmora::test {
namespace {

class Chrome : public MainWindow {
protected:
    void SetUp() override { StartWithSample(); }
    QComboBox& ThemeBox() const { return Find<QComboBox>(*window, "ComboTheme"); }
};

TEST_F(Chrome, TheToolBarsShareOneRowAndTheThemeBoxGivesWayFirst)
{
    const auto& buttons = Find<toolbars::TKitToolBar>(*window, "KitToolBar2");
    EXPECT_EQ(Find(*window, "KitDockPanel1").height(), 30);
    EXPECT_EQ(buttons.geometry(), QRect(3, 1, 297, 28));
    EXPECT_EQ(Find(*window, "KitToolBar3").geometry(), QRect(302, 1, 158, 26));
    std::vector<int> lefts;
    for (const auto* button : buttons.findChildren<toolbars::TKitCustomToolBarButton*>())
        lefts.push_back(button->x());
    EXPECT_EQ(lefts, (std::vector{9, 33, 57, 91, 115, 139, 173, 197, 221, 245, 269}));

    for (const int width : {463, 462, 463}) {
        window->resize(width, 400);
        ASSERT_TRUE(WaitFor([&] { return Find(*window, "KitDockPanel1").width() == width; }));
        EXPECT_EQ(Find<toolbars::TKitToolBar>(*window, "KitToolBar3").IsControlHidden(&ThemeBox()),
                  width == 462);
    }
}

TEST_F(Chrome, AButtonCommitsBeforeItsCommand)
{
    Type(Name(), "a");
    QTest::mouseClick(&Find(*window, "ButtonSave"), Qt::LeftButton);
    EXPECT_EQ(Stored(book->FileName, 0, "name"), "Anna");
}

TEST_F(Chrome, TheStoredCodeChoosesTheThemeAtTheNextStart)
{
    const struct {
        int Stored;
        int Kept;
        QString Shown;
    } cases[] = {{-1, 9, u"Vanilla"_qs},
                 {7, 7, u"Desert Beach"_qs},
                 {8, 8, {}},
                 {10, 10, u"Whidbey"_qs},
                 {11, 9, u"Vanilla"_qs}};
    for (const auto& each : cases) {
        book->Settings.Theme = each.Stored;
        window->close();
        Start();
        EXPECT_EQ(book->Settings.Theme, each.Kept);
        EXPECT_EQ(ThemeBox().currentText(), each.Shown);
    }
    ThemeBox().setCurrentText(u"Whidbey"_qs);
    EXPECT_EQ(book->Settings.Theme, 10);
}

TEST_F(Chrome, EachThemeTakesItsBoxAndTabColoursFromItsStylers)
{
    enum Source { Separator, MenuBorder, Button, ButtonTo };
    using Colour = std::variant<Source, TColor>;
    const struct {
        int Code;
        Colour Normal, Hot, Tab, TabTo, TabBorder;
    } cases[] = {
        {0, Separator, MenuBorder, Button, ButtonTo, Button},
        {1, clSilver, MenuBorder, Button, ButtonTo, Button},
        {2, clSilver, Separator, Button, ButtonTo, Button},
        {3, clSilver, Separator, clWhite, ButtonTo, clWhite},
        {4, clSilver, MenuBorder, TColor(0xD7EDED), TColor(0x8AC2C1), clWhite},
        {5, MenuBorder, TColor(0xFFFF00), ButtonTo, Button, clSilver},
        {6, clSilver, MenuBorder, Button, ButtonTo, clWhite},
        {7, TColor(0x00CAF0), Separator, clWhite, TColor(0xC2DBF5), clWhite},
        {8, MenuBorder, clWhite, ButtonTo, Button, clSilver},
        {9, TColor(0xC0DCC0), TColor(0xEBD362), Button, ButtonTo, clWhite},
        {10, clSilver, MenuBorder, ButtonTo, Button, clSilver},
    };
    const auto& tabs = Find<pages::TKitPageControl>(*window, "PageControl");
    const auto& bar = Find<toolbars::TKitToolBar>(*window, "KitToolBar2");
    const auto& menu = Find<menus::TKitMainMenu>(*window, "MainMenu1");
    // The focused box shows the hot colour, the others the normal one.
    Type(Name(), "");
    for (const auto& each : cases) {
        window->ApplyTheme(each.Code, false);
        const toolbars::TButtonAppearance& buttons = bar.CurrentStyler().ButtonAppearance();
        const TColor sources[] = {menu.MenuStyler()->Separator().Color(),
                                  menu.MenuStyler()->MenuBorderColor(), buttons.Color(), buttons.ColorTo()};
        const auto resolve = [&](const Colour& colour) {
            const auto* source = std::get_if<Source>(&colour);
            return source ? sources[*source] : std::get<TColor>(colour);
        };
        SCOPED_TRACE(each.Code);
        EXPECT_EQ(book->Settings.Theme, each.Code);
        EXPECT_EQ(bar.CurrentStyler().objectName(),
                  each.Code < 4 ? u"KitToolBarOfficeStyler1"_qs : u"KitToolBarFantasyStyler1"_qs);
        EXPECT_EQ(Notes().GetBorderColor(), resolve(each.Normal));
        EXPECT_EQ(Name().GetBorderColor(), resolve(each.Hot));
        EXPECT_EQ(tabs.DefaultTabColor(), resolve(each.Tab));
        EXPECT_EQ(tabs.DefaultTabColorTo(), resolve(each.TabTo));
        EXPECT_EQ(tabs.TabBorderColor(), resolve(each.TabBorder));
        EXPECT_EQ(tabs.TabHoverColor(), tabs.DefaultTabColorTo());
        EXPECT_EQ(tabs.TabHoverColorTo(), tabs.DefaultTabColor());
    }
}

TEST_F(Chrome, ThePanelFollowsTheDockAndSomeThemesMendTheirHotColours)
{
    const auto& panel = Find<panels::TKitPanel>(*window, "PanelMain");
    const auto& tabs = Find<pages::TKitPageControl>(*window, "PageControl");
    const auto& bar = Find<toolbars::TKitToolBar>(*window, "KitToolBar2");
    const auto& fantasy = Find<toolbars::TKitToolBarFantasyStyler>(*window, "KitToolBarFantasyStyler1");
    const auto& menu = Find<menus::TKitMenuFantasyStyler>(*window, "KitMenuFantasyStyler1");
    const toolbars::TButtonAppearance& buttons = fantasy.ButtonAppearance();
    const menus::TRootItem& barItems = menu.RootItem();
    // Vanilla first, so that the themes after it show they set their own colours.
    for (const int code : {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        window->ApplyTheme(code, false);
        SCOPED_TRACE(code);
        const toolbars::TGradientBackground& dock = bar.CurrentStyler().DockColor();
        const std::array<TColor, 4> expected =
            code == 4   ? std::array<TColor, 4>{0xB5DDDD, clWhite, clWhite, 0xB5DDDD}
            : code == 5 ? std::array{dock.ColorTo(), dock.Color(), dock.Color(), TColor(0xFBEEE6)}
                        : std::array{dock.Color(), dock.ColorTo(), dock.ColorTo(), dock.Color()};
        EXPECT_EQ((std::array{panel.Color(), panel.ColorTo(), panel.ColorMirror(), panel.ColorMirrorTo()}),
                  expected);
        EXPECT_EQ(panel.GradientDirection(), panels::gdVertical);
        EXPECT_EQ(tabs.TabBackGroundColor(), panel.Color());
        EXPECT_EQ(tabs.ActiveColor(), code == 9 ? TColor(0xE8E8E8) : clWhite);
        EXPECT_EQ(tabs.ActiveColorTo(), code == 9 ? TColor(0xF8E8E8) : clWhite);
        if (code == 4) {
            EXPECT_EQ((std::pair{dock.Color(), dock.ColorTo()}),
                      (std::pair{TColor(0xB5DDDD), TColor(0xB5DDDD)}));
        }
        if (code == 5) {
            EXPECT_EQ((std::pair{fantasy.Color().Color(), fantasy.Color().ColorTo()}),
                      (std::pair{dock.Color(), dock.ColorTo()}));
            EXPECT_EQ(fantasy.Color().Direction(), toolbars::gdVertical);
            EXPECT_EQ(buttons.BorderHotColor(), barItems.SelectedBorderColor());
        }
        if (code == 7) {
            EXPECT_EQ((std::array{buttons.ColorHot(), buttons.ColorHotTo(), buttons.BorderHotColor()}),
                      (std::array<TColor, 3>{clWhite, 0xA6CAF0, 0xA6CAF0}));
        }
        if (code == 9) {
            EXPECT_EQ((std::array{buttons.ColorHot(), buttons.ColorHotTo(), buttons.BorderHotColor()}),
                      (std::array{clWhite, clWhite, clSilver}));
            EXPECT_EQ(
                (std::array{barItems.HoverColor(), barItems.HoverColorTo(), barItems.HoverBorderColor()}),
                (std::array{clWhite, clWhite, clSilver}));
            EXPECT_EQ(tabs.ActiveFont().Color, clNavy);
        }
    }
}

TEST_F(Chrome, AThemeRecoloursEverythingAndKeepsWhatWasTyped)
{
    const auto& panel = Find<panels::TKitPanel>(*window, "PanelMain");
    const auto& tabs = Find<pages::TKitPageControl>(*window, "PageControl");
    const auto& bar = Find<toolbars::TKitToolBar>(*window, "KitToolBar2");
    const auto& menu = Find<menus::TKitMainMenu>(*window, "MainMenu1");
    Type(Name(), "a");

    ThemeBox().setCurrentText(u"Blue"_qs);
    EXPECT_EQ(Value(0, "name"), "Anna");
    EXPECT_EQ(bar.CurrentStyler().objectName(), u"KitToolBarOfficeStyler1"_qs);
    EXPECT_EQ(bar.CurrentStyler().CurrentMenuStyler().objectName(), u"KitMenuOfficeStyler1"_qs);
    EXPECT_EQ(panel.Color(), bar.CurrentStyler().DockColor().Color());
    EXPECT_EQ(tabs.Pages(1)->TabColor(), bar.CurrentStyler().ButtonAppearance().Color());
    EXPECT_EQ(Name().GetBorderColor(), Screen(0x002D96));
    EXPECT_EQ(Notes().GetBorderColor(), menu.MenuStyler()->Separator().Color());

    ThemeBox().setCurrentText(u"Chocolate"_qs);
    EXPECT_EQ(menu.MenuStyler()->objectName(), u"KitMenuFantasyStyler1"_qs);
    EXPECT_EQ(tabs.TabBackGroundColor(), TColor(0xB5DDDD));
    const QPoint strip = panel.mapTo(window.get(), QPoint(400, 0));
    EXPECT_EQ(PixelAt(Render(*window), strip.x(), strip.y()), TColor(0xB5DDDD));
    EXPECT_EQ(PixelAt(Render(*window), Notes().mapTo(window.get(), QPoint()).x() - 1,
                      Notes().mapTo(window.get(), QPoint()).y()),
              clSilver);
}

/// The program's windows with a dark palette for the application.
class DarkPalette : public MainWindow {
protected:
    void SetUp() override
    {
        QPalette dark = light_;
        for (const auto& [role, colour] : {std::pair{QPalette::Window, 0x303030},
                                           {QPalette::Base, 0x202020},
                                           {QPalette::Button, 0x404040},
                                           {QPalette::Text, 0xeeeeee},
                                           {QPalette::WindowText, 0xeeeeee},
                                           {QPalette::ButtonText, 0xeeeeee}})
            dark.setColor(role, QColor::fromRgb(colour));
        QApplication::setPalette(dark);
        StartWithSample();
    }
    void TearDown() override { QApplication::setPalette(light_); }

    /// How far apart two colours are in lightness, from 0 to 255.
    static int Contrast(QColor a, QColor b) { return std::abs(a.lightness() - b.lightness()); }

private:
    const QPalette light_ = QApplication::palette();
};

TEST_F(DarkPalette, TheListTheBoxesAndTheirLabelsStayReadable)
{
    ClickLine(0);
    const QImage image = Render(*window);
    for (QWidget* box : {static_cast<QWidget*>(&List()), static_cast<QWidget*>(&Name())})
        EXPECT_GT(Contrast(box->palette().color(QPalette::Text), box->palette().color(QPalette::Base)), 150)
            << box->objectName().toStdString();
    // The labels stand on the themed panel, which stays light.
    QLabel& label = Find<QLabel>(*window, "label_name");
    const QPoint beside = label.mapTo(window.get(), QPoint(label.width() - 1, 0));
    EXPECT_GT(Contrast(label.palette().color(QPalette::WindowText), image.pixelColor(beside)), 150);
}

TEST_F(DarkPalette, AChosenFontColourStaysAndBlackFollowsThePalette)
{
    QLabel label;
    ApplyFont(label, TFont().WithColor(clRed));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), ToQColor(clRed));
    ApplyFont(label, TFont().WithColor(clBlack));
    EXPECT_EQ(label.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
}

} // namespace
} // namespace pelmora::test
