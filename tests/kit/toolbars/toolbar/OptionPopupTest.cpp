#include "Form.h"
#include "kit/toolbars/toolbar/ATBPopup.h"
#include "kit/toolbars/toolbar/ControlSelectorPanel.h"

#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>

namespace pelmora::test {
namespace {

struct Customizer : TToolBarCustomizerLink {
    void ToolBarLoaded() override { Calls += "loaded "; }
    void ShowCustomizer() override { Calls += "shown "; }
    std::string Calls;
};

class OptionPopup : public testing::Test {
protected:
    OptionPopup() { form.show(); }
    ~OptionPopup() override { RunDeferredDeletes(); }

    static TControlSelectorPanel& Open(TKitToolBar& bar)
    {
        Press(bar, Middle(bar.GetRightHandleRect()));
        return *bar.findChild<TControlSelectorPanel*>();
    }

    template <class Panel>
    static Panel& TopPanel()
    {
        const QWidget* popup = QApplication::activePopupWidget();
        if (Panel* panel = popup ? popup->findChild<Panel*>({}, Qt::FindDirectChildrenOnly) : nullptr)
            return *panel;
        throw std::runtime_error("No such popup");
    }

    /// Qt hands the mouse to the topmost popup, wherever it is.
    static void Hover(const QWidget& panel, const TRect& item)
    {
        QWidget& popup = *QApplication::activePopupWidget();
        const QPoint position = popup.mapFromGlobal(panel.mapToGlobal(Middle(item)));
        MoveMouse(popup.childAt(position) ? *popup.childAt(position) : popup, position);
    }

    Form form;
};

TEST_F(OptionPopup, AHiddenButtonWorksFromThePopupAndTakesThePlaceOfTheOneBefore)
{
    TKitToolBar& bar = form.AddBar("abcde");
    bar.show();
    EXPECT_FALSE(Open(bar).isVisible()) << "nothing to show";
    bar.SetWidth(142);
    EXPECT_EQ(Shown(bar), "abcd");

    const QSignalSpy clicks(&ButtonOf(bar, 4), &TControl::OnClick);
    const TControlSelectorPanel& panel = Open(bar);
    ASSERT_EQ(panel.childAt(5, 5), bar.GetItem(4));
    ClickAt(*bar.GetItem(4));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(Shown(bar), "abce");
    EXPECT_TRUE(bar.GetItem(4)->isVisible());
}

TEST_F(OptionPopup, OnlySeparatorsBetweenHiddenControlsShowAndALongCaptionWidensBothItems)
{
    TKitToolBar& bar = form.AddBar("a|b|cd");
    menus::TKitPopupMenu menu;
    bar.SetOptionMenu(&menu);
    bar.SetAutoOptionMenu(true);
    bar.SetTextOptionMenu(u"A caption that is far longer than usual"_qs);
    bar.show();
    bar.SetWidth(60);
    const TControlSelectorPanel& panel = Open(bar);
    EXPECT_EQ(panel.findChildren<TKitToolBarSeparator*>().size(), 1);
    EXPECT_EQ(bar.GetItem(4)->pos(), QPoint(37, 3));
    const int width = TextWidth(panel.Font(), bar.TextOptionMenu()) + 15;
    EXPECT_EQ(panel.size(), QSize(width + 6, 3 + 24 + 8 + 40 + 3));
    EXPECT_EQ(panel.OptionsItem().Rect, Bounds(3, 35, width, 20));
    EXPECT_EQ(panel.AddRemoveItem().Rect, Bounds(3, 55, width, 20));

    delete bar.GetItem(2);
    EXPECT_EQ(bar.GetItem(3)->pos(), QPoint(3, 3));
    delete &bar;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(OptionPopup, TheThirdLevelHidesAndShowsControlsAndAPressElsewhereClosesAll)
{
    TKitToolBar& bar = form.AddBar("ab|c");
    bar.SetCaption(u"Main"_qs);
    bar.SetAutoOptionMenu(true);
    bar.show();
    form.SetLeft(form.screen()->availableGeometry().right() - 150);
    const TControlSelectorPanel& first = Open(bar);
    EXPECT_LE(first.window()->geometry().right(), form.screen()->availableGeometry().right());
    Hover(first, first.AddRemoveItem().Rect);
    const auto& second = TopPanel<TATBPopupPanel>();
    EXPECT_EQ(second.Items().at(0).Caption, u"Main"_qs);
    EXPECT_LT(second.window()->x(), first.window()->x()) << "to the left, at the monitor's edge";

    Hover(second, second.ItemRect(0));
    auto& third = TopPanel<TATBPopupPanel>();
    ASSERT_EQ(third.Items().size(), 3u);
    ClickAt(third, Middle(third.ItemRect(1)));
    EXPECT_EQ(Shown(bar), "a|c");
    EXPECT_FALSE(third.Items()[1].Checked());
    EXPECT_TRUE(third.isVisible() && first.isVisible()) << "the toolbar's reflow closes nothing";
    ClickAt(third, Middle(third.ItemRect(1)));
    EXPECT_EQ(Shown(bar), "ab|c");
    Press(*third.window(), {0, 300});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(OptionPopup, TheOptionMenuYieldsToTheOtherItemAndOtherwiseTakesThePopupWithIt)
{
    TKitToolBar& bar = form.AddBar("ab");
    menus::TKitPopupMenu menu;
    menu.Items().Add(u"One"_qs);
    bar.SetOptionMenu(&menu);
    bar.SetAutoOptionMenu(true);
    bar.show();
    const TControlSelectorPanel& panel = Open(bar);
    Hover(panel, panel.OptionsItem().Rect);
    EXPECT_TRUE(menu.isVisible());
    Hover(panel, panel.AddRemoveItem().Rect);
    EXPECT_TRUE(!menu.isVisible() && TopPanel<TATBPopupPanel>().isVisible());
    Hover(panel, panel.OptionsItem().Rect);
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    menu.close();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(OptionPopup, TheHandleAndTheCloseButtonHaveHintsOfTheirOwn)
{
    TKitToolBar& bar = form.AddBar("abcde");
    bar.SetHintOptionButton(u"More"_qs);
    bar.SetHintCloseButton(u"Close"_qs);
    bar.show();
    const auto hintAt = [&](const TRect& part) {
        QHelpEvent help(QEvent::ToolTip, Middle(part), bar.mapToGlobal(Middle(part)));
        QApplication::sendEvent(&bar, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(hintAt(bar.GetRightHandleRect()), u"More"_qs);
    bar.FloatToolBar({300, 300});
    EXPECT_EQ(hintAt(bar.GetCloseButtonRect()), u"Close"_qs);
    EXPECT_EQ(hintAt(bar.GetOptionButtonRect()), u"More"_qs);
}

TEST_F(OptionPopup, ACustomizerIsReachedWithOrWithoutAnOptionMenu)
{
    TKitToolBar& bar = form.AddBar("ab");
    Customizer customizer;
    menus::TKitPopupMenu menu;
    bar.SetCustomizer(&customizer);
    bar.show();
    form.Dock().Loaded();
    bar.Loaded();
    const TControlSelectorPanel& panel = Open(bar);
    Hover(panel, panel.OptionsItem().Rect);
    ClickAt(TopPanel<TCustomizeOption>());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    bar.SetOptionMenu(&menu);
    ClickAt(*Open(bar).findChild<TCustomizeOption*>({}, Qt::FindDirectChildrenOnly));
    EXPECT_EQ(customizer.Calls, "loaded shown shown ");
}

} // namespace
} // namespace pelmora::test
