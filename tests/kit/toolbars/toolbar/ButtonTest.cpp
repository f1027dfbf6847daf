#include "Form.h"

#include <QSignalSpy>

namespace pelmora::test {
namespace {

class ToolBarButton : public testing::Test {
protected:
    /// The colour just inside the button's frame.
    TColor Face(const TKitCustomToolBarButton& button) { return PixelAt(Render(bar), button.Left() + 1, 3); }

    /// The box round the pixels of a colour.
    static QRect Extent(const QImage& image, const std::function<bool(QColor)>& matches)
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (matches(image.pixelColor(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    Form form;
    TKitToolBar& bar = form.AddBar("abc");
    TKitCustomToolBarButton& a = ButtonOf(bar, 0);
    TKitCustomToolBarButton& b = ButtonOf(bar, 1);
    const TButtonAppearance& look = bar.CurrentStyler().ButtonAppearance();
};

TEST_F(ToolBarButton, OneButtonIsHotAndAReleaseInsideClicks)
{
    const QSignalSpy clicks(&a, &TControl::OnClick);
    const TColor plain = Face(a);
    MoveMouse(b, {5, 5});
    MoveMouse(a, {5, 5});
    EXPECT_FALSE(b.ToolBarHot());
    EXPECT_EQ(Face(a), look.ColorHot());
    EXPECT_EQ(PixelAt(Render(a), 21, 21), clGray) << "the image's shadow";
    Press(a, {5, 5});
    EXPECT_EQ(Face(a), look.ColorDown());
    Release(a, {50, 5});
    EXPECT_EQ(Face(a), plain);
    EXPECT_EQ(clicks.size(), 0);
    ClickAt(a);
    a.setEnabled(false);
    ClickAt(a);
    EXPECT_EQ(clicks.size(), 1);

    TKitToolBarButton alone;
    MoveMouse(alone, {5, 5});
    EXPECT_FALSE(alone.ToolBarHot());
}

TEST_F(ToolBarButton, AClickMayDestroyTheToolBar)
{
    QObject::connect(&a, &TControl::OnClick, [this] { delete &bar; });
    ClickAt(a);
    EXPECT_EQ(form.Dock().Height(), 3);
}

TEST_F(ToolBarButton, OnlyCheckAndGroupButtonsStayDown)
{
    a.SetDown(true);
    EXPECT_FALSE(a.Down());
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    ClickAt(a);
    ClickAt(b);
    ClickAt(b);
    EXPECT_TRUE(!a.Down() && b.Down());
    EXPECT_EQ(Face(b), look.ColorChecked());
    a.SetAllowAllUp(true);
    ClickAt(b);
    EXPECT_FALSE(b.Down());

    TKitCustomToolBarButton& check = ButtonOf(bar, 2);
    check.SetDropDownButton(true);
    check.SetStyle(tasCheck);
    EXPECT_EQ(check.Width(), 24);
    ClickAt(check);
    EXPECT_EQ(Face(check), look.ColorChecked());
    ClickAt(check);
    EXPECT_FALSE(check.Down());
    Press(check, {5, 5});
    Release(check, {5, 60});
    EXPECT_FALSE(check.Down()) << "a press that is let go outside is cancelled";
}

TEST_F(ToolBarButton, TheArrowDropsTheMenuDownAndWithoutASplitTheWholeButtonDoes)
{
    menus::TKitPopupMenu menu;
    menu.Items().Add(u"One"_qs);
    a.SetDropDownButton(true);
    a.SetDropDownMenu(&menu);
    form.show();
    int opened = 0;
    QObject::connect(
        &menu, &TPopupMenu::OnPopup, &menu, [&] { ++opened, menu.close(); }, Qt::QueuedConnection);
    const QSignalSpy clicks(&a, &TControl::OnClick);
    ASSERT_EQ(a.Width(), 36);

    ClickAt(a, {23, 5});
    EXPECT_EQ(std::pair(opened, int(clicks.size())), std::pair(0, 1));
    ClickAt(a, {24, 5});
    a.SetDropDownSplit(false);
    ClickAt(a, {2, 5});
    EXPECT_EQ(std::pair(opened, int(clicks.size())), std::pair(2, 1));
    EXPECT_EQ(menu.MenuStyler(), &bar.CurrentStyler().CurrentMenuStyler());
}

TEST_F(ToolBarButton, AnActionIsFollowedInAllThatTheButtonHasNotBeenGivenItself)
{
    TAction action(u"Bold"_qs);
    action.setCheckable(true);
    action.SetGroupIndex(3);
    a.SetAction(&action);
    a.setToolTip(u"Own"_qs);
    action.setText(u"Heavy"_qs);
    action.SetImageIndex(7);
    action.setChecked(true);
    EXPECT_EQ(a.Caption(), u"Heavy"_qs);
    EXPECT_EQ(a.toolTip(), u"Own"_qs);
    EXPECT_EQ(a.ImageIndex(), 7);
    EXPECT_TRUE(a.Down());

    b.SetGroupIndex(3);
    ClickAt(b);
    EXPECT_FALSE(action.isChecked());
    const QSignalSpy runs(&action, &QAction::triggered);
    ClickAt(a);
    EXPECT_TRUE(a.Down() && action.isChecked());
    action.setEnabled(false);
    ClickAt(a);
    EXPECT_EQ(runs.size(), 1);

    // The down button of a group stays down when it is pressed again, and so its action stays checked.
    action.setEnabled(true);
    ClickAt(a);
    EXPECT_TRUE(a.Down() && action.isChecked());
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[1][0].toBool());
}

TEST_F(ToolBarButton, EnterAndLeaveComeInPairsAlsoWhenAPressEndsOutside)
{
    const QSignalSpy enters(&a, &TControl::OnMouseEnter);
    const QSignalSpy leaves(&a, &TControl::OnMouseLeave);
    const auto send = [this](QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(&a, &event);
    };
    const auto told = [&] { return std::pair(int(enters.size()), int(leaves.size())); };
    form.show();
    send(QEvent::Enter);
    Press(a, {5, 5});
    Release(a, {5, 60});
    send(QEvent::Leave); // as Qt sends it after the release
    EXPECT_EQ(told(), std::pair(1, 1));

    MoveMouse(a, {5, 5});
    a.hide();
    EXPECT_FALSE(a.ToolBarHot());
    send(QEvent::Leave);
    EXPECT_EQ(told(), std::pair(2, 2));
}

TEST_F(ToolBarButton, TheImageStandsOnTheChosenSideOfTheCaptionInAllEightLayouts)
{
    a.SetCaption(u"Save"_qs);
    a.SetShowCaption(true);
    EXPECT_EQ(a.Width(), 16 + 4 + MeasureText(look.CaptionFont(), u"Save"_qs, 0).width() + 8);

    // A vertical button is turned clockwise, and so is the side.
    for (const TDockAlign side : {daTop, daLeft}) {
        bar.SetParent(&form.Dock(side));
        bar.CurrentStyler().ButtonAppearance().SetCaptionTextColor(clBlue);
        for (const TGlyphPosition position : {gpLeft, gpTop, gpRight, gpBottom}) {
            a.SetGlyphPosition(position);
            const QImage shot = Render(a);
            const QRect image = Extent(shot, [](QColor c) { return c == Qt::red; });
            const QRect text = Extent(shot, [](QColor c) { return c.blue() > 200 && c.red() < 100; });
            const bool apart[] = {image.right() < text.left(), image.bottom() < text.top(),
                                  image.left() > text.right(), image.top() > text.bottom()};
            SCOPED_TRACE(testing::Message() << side << " " << position);
            EXPECT_EQ(image.size(), QSize(16, 16));
            EXPECT_TRUE(apart[(position + (side == daLeft)) % 4]);
            EXPECT_EQ(text.width() > text.height(), side == daTop);
            EXPECT_TRUE(a.rect().adjusted(2, 2, -2, -2).contains(text));
        }
    }
}

TEST_F(ToolBarButton, AGlyphMakesItsOwnGreyCopyOnlyOnce)
{
    QImage glyph(10, 10, QImage::Format_RGB32);
    glyph.fill(qRgb(30, 60, 90));
    a.SetGlyph(glyph);
    glyph.fill(Qt::white);
    a.SetGlyph(glyph);
    a.SetImageIndex(-1);
    EXPECT_EQ(PixelAt(a.GlyphDisabled(), 3, 3), Rgb(126, 126, 126));
    EXPECT_EQ(a.Width(), 18);
}

TEST_F(ToolBarButton, AHotKeyClicksAndAMenuButtonWithoutAMenuIsAPlainOne)
{
    auto* help = new TKitToolBarMenuButton(&bar);
    help->SetCaption(u"&Help"_qs);
    const QSignalSpy clicks(help, &TControl::OnClick);
    ShowActive(form);
    ClickAt(*help);
    QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(ToolBarButton, AMenuButtonTakesTheMenuBarsColoursWhileItFollowsTheStyler)
{
    auto* help = new TKitToolBarMenuButton(&bar);
    help->SetImageIndex(0);
    menus::TRootItem& root = bar.CurrentStyler().CurrentMenuStyler().RootItem();
    root.SetHoverColor(clLime);
    root.SetHoverColorTo(clNone);
    root.SetSelectedColor(clFuchsia);
    root.SetSelectedColorTo(clNone);
    help->Appearance().SetColorHot(clYellow);
    help->Appearance().SetColorHotTo(clNone);

    MoveMouse(*help, {5, 5});
    EXPECT_EQ(Face(*help), clLime);
    Press(*help, {5, 5});
    EXPECT_EQ(Face(*help), clFuchsia);
    Release(*help, {5, 5});
    help->SetParentStyler(false);
    EXPECT_EQ(Face(*help), clYellow);
}

TEST_F(ToolBarButton, ASeparatorDrawsItsLineWithALightCopyUnlessItIsBlank)
{
    auto* separator = new TKitToolBarSeparator(&bar);
    separator->SetLineColor(clRed);
    ASSERT_EQ(separator->size(), QSize(10, 24));
    const auto at = [&](int x, int y) { return PixelAt(Render(*separator), x, y); };
    EXPECT_EQ(at(5, 3), clRed);
    EXPECT_EQ(at(5, 20), clRed);
    EXPECT_EQ(at(6, 21), clWhite);
    EXPECT_NE(at(5, 21), clRed);
    separator->SetSeparatorStyle(ssBlank);
    EXPECT_NE(at(5, 10), clRed);
    EXPECT_EQ(separator->Width(), 10);
}

} // namespace
} // namespace pelmora::test
