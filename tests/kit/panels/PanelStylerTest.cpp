#include "kit/panels/KitPanel.h"

#include "platform/ui/Theme.h"
#include "support/ui/Ui.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace pelmora::panels {
namespace {

class PanelStyler : public testing::Test {
protected:
    PanelStyler() { panel.SetStyler(&styler); }

    TControl form;
    TKitPanelStyler styler{&form};
    TKitPanel panel{&form};
};

TEST_F(PanelStyler, RestylesItsOwnPanelsInItsOwnWindow)
{
    TKitPanel unstyled(&form);
    QWidget dialog(&form, Qt::Dialog);
    TKitPanel elsewhere(&dialog);
    elsewhere.SetStyler(&styler);
    panel.Caption()->SetText(u"Mine"_qs);
    const QSignalSpy changes(styler.Settings(), &TPersistent::OnChange);

    styler.SetStyle(psQVR);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(panel.ColorTo(), 0xE4E4E4);
    EXPECT_EQ(panel.Caption()->ShadeType(), stRMetal);
    EXPECT_EQ(panel.StatusBar()->Color(), 0xDEDEDE);
    EXPECT_EQ(panel.Caption()->Text(), u"Mine"_qs);
    EXPECT_FALSE(panel.Caption()->Visible());
    EXPECT_EQ(unstyled.ColorTo(), clNone);
    EXPECT_EQ(elsewhere.ColorTo(), 0xE3F0F2);
}

TEST_F(PanelStyler, TheSameStyleAndTheCustomOneApplyTheSettingsAgain)
{
    styler.SetStyle(psOffice2003Blue);
    for (const auto style : {psOffice2003Blue, psCustom}) {
        panel.SetColor(clRed);
        styler.SetStyle(style);
        EXPECT_EQ(panel.Color(), 0xFDEADA);
    }
}

TEST_F(PanelStyler, APresetKeepsWhatItDoesNotSet)
{
    styler.SetStyle(psQVR);
    styler.SetStyle(psOffice2007Luna);
    EXPECT_EQ(panel.Caption()->Indent(), 4);
    styler.SetStyle(psOffice2003Classic);
    EXPECT_EQ(panel.Font(), (TFont{.Name = u"Verdana"_qs, .Color = 0x723708}));
    EXPECT_EQ(panel.Caption()->ShadeLight(), 255);
    EXPECT_EQ(panel.StatusBar()->GradientDirection(), gdVertical);
}

TEST_F(PanelStyler, SettersAndTheCaptionReachThePanelsAtOnceButFieldsWait)
{
    TKitPanelSettings& settings = *styler.Settings();
    settings.Color = clRed;
    settings.StatusBar()->SetColor(clRed);
    EXPECT_NE(panel.Color(), clRed);
    settings.Caption()->SetIndent(7);
    EXPECT_EQ(panel.Caption()->Indent(), 7);
    EXPECT_EQ(panel.Color(), clRed);
    EXPECT_EQ(panel.StatusBar()->Color(), clRed);
}

TEST_F(PanelStyler, AStyleThatExpandsAPanelBringsItsChildrenBack)
{
    const auto* child = new TControl(&panel);
    panel.AutoHideChildren = true;
    panel.SetCollaps(true);
    styler.SetStyle(psFlat);
    EXPECT_FALSE(panel.Collaps());
    EXPECT_TRUE(child->Visible());
}

TEST_F(PanelStyler, CopiesTheSettingsOfAnotherThatThenDies)
{
    {
        TKitPanelStyler other;
        other.SetStyle(psOffice2007Obsidian);
        styler.SetSettings(*other.Settings());
        EXPECT_EQ(panel.Color(), 0xCFC6C1);
        EXPECT_EQ(panel.Font().Color, 0x723708);
        other.Settings()->Caption()->SetColor(clRed);
        styler.Settings()->SetCaption(*other.Settings()->Caption());
        panel.SetStyler(&other);
    }
    EXPECT_EQ(panel.Styler(), nullptr);
    EXPECT_EQ(styler.Settings()->Caption()->Color(), clRed);
    EXPECT_EQ(styler.Settings()->StatusBar()->Color(), 0xA19F9E);
}

TEST_F(PanelStyler, AnswersStyleCodes)
{
    const std::pair<int, TKitPanelStyle> cases[] = {
        {0, psOffice2003Blue}, {1, psOffice2003Silver},   {2, psOffice2003Olive}, {3, psOffice2003Classic},
        {4, psOffice2007Luna}, {5, psOffice2007Obsidian}, {6, psWindowsXP},       {7, psWhidbey},
        {8, psFlat},           {9, psOffice2007Silver},   {10, psFlat},           {129, psOffice2003Silver},
        {136, psFlat},
    };
    for (const auto& [code, style] : cases) {
        styler.SetStyle(psFlat);
        styler.ApplyStyleCode(code);
        EXPECT_EQ(styler.Style(), style) << code;
    }
}

TEST_F(PanelStyler, FollowsTheColourSchemeOnRequest)
{
    const auto restore = qScopeGuard([] { TTheme::Current().SetColorName({}); });
    TTheme::Current().SetColorName(u"NormalColor"_qs);
    EXPECT_EQ(styler.Style(), psXP);
    styler.AutoThemeAdapt = true;
    styler.Loaded();
    EXPECT_EQ(styler.Style(), psOffice2003Blue);
    for (const auto& [name, style] : {std::pair(u"HomeStead"_qs, psOffice2003Olive),
                                      {u"Metallic"_qs, psOffice2003Silver},
                                      {u"normalcolor"_qs, psXP}}) {
        TTheme::Current().SetColorName(name);
        EXPECT_EQ(styler.Style(), style);
    }
}

} // namespace
} // namespace pelmora::panels
