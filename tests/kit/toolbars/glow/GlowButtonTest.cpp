#include "kit/toolbars/glow/KitGlowButton.h"
#include "platform/ui/Dialogs.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPaintEngine>
#include <QSignalSpy>

namespace pelmora::glow {
namespace {

using test::PixelAt;
using test::WaitFor;

class GlowButton : public testing::Test {
protected:
    GlowButton() { form.setGeometry(300, 300, 400, 200); }

    /// Each state has a plain face of its own colour.
    TKitGlowButton& Add(const QString& caption = {})
    {
        auto& button = *new TKitGlowButton(&form);
        const auto plain = [](TColor color) { return TGlowColors{color, color, color, color, color}; };
        button.Appearance().Normal = plain(clBlack);
        button.Appearance().Hot = plain(Rgb(100, 0, 0));
        button.Appearance().Down = plain(clBlue);
        button.Appearance().Checked = plain(clLime);
        button.Appearance().Disabled = plain(clGray);
        button.SetCaption(caption);
        button.SetBounds(100 * count++, 50, 100, 41);
        QObject::connect(&button, &TControl::OnClick, [this, caption] { clicks << caption; });
        return button;
    }

    static TColor Face(TKitGlowButton& button) { return PixelAt(test::Render(button), 6, 6); }

    static void Click(QWidget& button, QPoint at = {20, 20})
    {
        QTest::mouseClick(&button, Qt::LeftButton, {}, at);
    }

    QStringList clicks;
    int count = 0;
    TForm form;
};

TEST_F(GlowButton, FadesInAndOutInFiveSteps)
{
    TKitGlowButton& button = Add();
    test::ShowActive(form);
    std::vector<int> steps{0};
    const auto watch = QObject::connect(&button, &TKitGlowButton::OnDrawButton, [&](TCanvas* canvas) {
        const auto& window = dynamic_cast<QImage&>(*canvas->Painter().paintEngine()->paintDevice());
        if (const int red = window.pixelColor(button.geometry().center()).red(); red != steps.back())
            steps.push_back(red);
    });
    test::MoveMouse(button, {20, 20});
    EXPECT_TRUE(WaitFor([&] { return steps.back() == 100; }));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_TRUE(WaitFor([&] { return steps.back() == 0; }));
    QObject::disconnect(watch);
    EXPECT_THAT(steps, testing::ElementsAre(0, 20, 40, 60, 80, 100, 80, 60, 40, 20, 0));
}

TEST_F(GlowButton, ClicksOnlyWhenReleasedInside)
{
    TKitGlowButton& button = Add(u"a"_qs);
    test::ShowActive(form);
    QTest::mousePress(&button, Qt::LeftButton, {}, {20, 20});
    EXPECT_TRUE(WaitFor([&] { return Face(button) == clBlue; }));
    test::MoveMouse(button, {20, 20}, Qt::LeftButton);
    test::MoveMouse(button, {120, 20}, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return Face(button) == clBlack; }));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {120, 20});
    EXPECT_EQ(clicks.size(), 0);

    Click(button);
    QTest::mouseDClick(&button, Qt::LeftButton, {}, {20, 20});
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(clicks.size(), 2);
    button.setEnabled(false);
    EXPECT_EQ(Face(button), clGray);
}

TEST_F(GlowButton, MayBeDestroyedByItsClick)
{
    const QPointer button = &Add();
    QObject::connect(button, &TControl::OnClick, [&] { delete button; });
    QTest::mousePress(button, Qt::LeftButton);
    QMouseEvent release(QEvent::MouseButtonRelease, {5, 5}, {5, 5}, Qt::LeftButton, {}, {});
    static_cast<QObject*>(button)->event(&release);
    EXPECT_TRUE(button.isNull());
}

TEST_F(GlowButton, AGroupHoldsOneMemberDown)
{
    TKitGlowButton &first = Add(), &second = Add(), &loner = Add();
    loner.SetDown(true);
    EXPECT_FALSE(loner.Down());
    first.SetGroupIndex(1);
    second.SetGroupIndex(1);
    first.SetDown(true);
    Click(second);
    EXPECT_FALSE(first.Down());
    Click(second);
    EXPECT_TRUE(second.Down());
    first.SetAllowAllUp(true);
    Click(second);
    EXPECT_FALSE(second.Down());
}

TEST_F(GlowButton, StaysLatchedAfterAKeyAndWithoutTheFocus)
{
    TKitGlowButton &member = Add(), &other = Add();
    test::ShowActive(form);
    member.SetGroupIndex(1);
    member.SetDown(true);
    member.setFocus();
    QTest::keyClick(&member, Qt::Key_Space);
    EXPECT_EQ(Face(member), clLime);
    other.setFocus();
    EXPECT_EQ(Face(member), clLime);
}

TEST_F(GlowButton, ACheckButtonTogglesOnceForEachClick)
{
    for (const int group : {0, 1}) {
        TKitGlowButton& button = Add();
        button.SetStyle(bsCheck);
        button.SetGroupIndex(group);
        Click(button);
        EXPECT_TRUE(button.Down());
        Click(button);
        EXPECT_FALSE(button.Down());
    }
}

TEST_F(GlowButton, TheDropDownPartOpensTheMenuAndDoesNotClick)
{
    TKitGlowButton& button = Add(u"a"_qs);
    TPopupMenu menu;
    menu.Items().Add(u"One"_qs);
    button.SetDropDownButton(true);
    button.SetDropDownMenu(&menu);
    test::ShowActive(form);
    QList<QPoint> openedAt;
    QObject::connect(
        &menu, &TPopupMenu::OnPopup, &menu,
        [&] {
            openedAt << button.mapFromGlobal(menu.pos());
            menu.close();
        },
        Qt::QueuedConnection);

    Click(button, {87, 20});
    EXPECT_EQ(clicks.size(), 1);
    Click(button, {88, 20});
    button.SetDropDownSplit(false);
    button.SetDropDownDirection(ddRight);
    Click(button);
    EXPECT_THAT(openedAt, testing::ElementsAre(QPoint(0, 41), QPoint(100, 0)));
    EXPECT_EQ(clicks.size(), 1);
    // The arrow points down whichever way the menu opens: its shade lies below its right end.
    EXPECT_EQ(PixelAt(test::Render(button), 95, 21), clWhite);
}

TEST_F(GlowButton, AnswersTheKeysOfItsDialog)
{
    TKitGlowButton &ok = Add(u"ok"_qs), &cancel = Add(u"cancel"_qs), &more = Add(u"&more"_qs);
    ok.SetDefault(true);
    cancel.SetCancel(true);
    auto* edit = new QLineEdit(&form);
    test::ShowActive(form);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_M);
    QTest::keyClick(edit, Qt::Key_M, Qt::AltModifier);
    more.setFocus();
    QTest::keyClick(&more, Qt::Key_Return);
    EXPECT_EQ(clicks.join(u' '), u"ok cancel &more &more"_qs);

    more.SetModalResult(mrYes);
    QTest::keyClick(&more, Qt::Key_Space);
    EXPECT_EQ(form.result(), mrYes);
}

TEST_F(GlowButton, AutoSizeFitsTheContent)
{
    TImageList images;
    TKitGlowButton button;
    EXPECT_EQ(button.size(), QSize(100, 41));
    EXPECT_EQ(button.Version(), u"1.6.0.0"_qs);
    // The content is as wide as the button was, which must not pass for the right size.
    button.SetWidth(18);
    button.SetImages(&images);
    button.SetImageIndex(0);
    button.SetAutoSize(true);
    EXPECT_EQ(button.size(), QSize(30, 24));
    button.SetMarginVert(5);
    button.SetDropDownButton(true);
    EXPECT_EQ(button.size(), QSize(43, 30));
    button.SetAntiAlias(aaNone);
    button.SetCaption(u"&Open"_qs);
    EXPECT_NEAR(button.Width(), 45 + TextWidth(button.Font(), u"Open"_qs), 1);
    const int height = button.Height();
    button.SetLayout(blGlyphTop);
    EXPECT_EQ(button.Height(), height);
    button.SetMarginVert(6);
    EXPECT_NEAR(button.Height(), 34 + TextHeight(button.Font()), 1);
}

TEST_F(GlowButton, FollowsItsActionUntilGivenValuesOfItsOwnButForTheImage)
{
    TKitGlowButton& button = Add();
    auto action = std::make_unique<TAction>(u"Bold"_qs);
    action->setCheckable(true);
    action->SetGroupIndex(2);
    button.SetAction(action.get());
    button.SetAllowAllUp(true);
    for (const bool down : {true, false, true}) {
        Click(button);
        EXPECT_EQ(action->isChecked(), down);
        EXPECT_EQ(button.Down(), down);
    }

    button.SetCaption(u"Own"_qs);
    button.SetImageIndex(7);
    action->setText(u"Heavy"_qs);
    EXPECT_EQ(button.Caption(), u"Own"_qs);
    EXPECT_EQ(button.ImageIndex(), -1);
    button.SetCaption(u"Heavy"_qs);
    button.SetGroupIndex(0);
    action->SetImageIndex(3);
    action->setText(u"Heavier"_qs);
    EXPECT_EQ(button.Caption(), u"Heavier"_qs);
    EXPECT_EQ(button.ImageIndex(), 3);
    EXPECT_EQ(button.GroupIndex(), 2);
    action.reset();
    Click(button);
    EXPECT_FALSE(button.Down());
}

TEST_F(GlowButton, TheDownMemberOfAGroupKeepsItsActionCheckedWhenPressedAgain)
{
    TKitGlowButton& button = Add();
    TAction action(u"Bold"_qs);
    action.setCheckable(true);
    action.SetGroupIndex(2);
    button.SetAction(&action);
    const QSignalSpy runs(&action, &QAction::triggered);
    for (int press = 0; press < 2; ++press) {
        Click(button);
        EXPECT_TRUE(button.Down() && action.isChecked()) << press;
    }
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(GlowButton, ItsParentShowsAtTheOuterCornersAndWhenTransparent)
{
    TKitGlowButton& button = Add();
    button.SetBorderStyle(bsNone);
    const auto covers = [&](int x, int y) { return PixelAt(test::Render(form), x, 50 + y) == clBlack; };
    EXPECT_FALSE(covers(0, 0) || covers(99, 40));
    button.SetPosition(bpLeft);
    EXPECT_TRUE(!covers(0, 40) && covers(99, 40));
    button.SetTransparent(true);
    EXPECT_FALSE(covers(50, 20));
}

TEST_F(GlowButton, StyleCodesChangeOnlyTheirOwnColours)
{
    TKitGlowButton button;
    const TGlowButtonAppearance& look = button.Appearance();
    button.ApplyStyleCode(2);
    EXPECT_EQ(look.ColorMirrorTo(), TColor(0x8CC0B1));
    EXPECT_EQ(look.BorderColorChecked(), clBlue);
    for (const std::uint8_t code : {9, 8, 10, 200})
        button.ApplyStyleCode(code);
    EXPECT_EQ(look.Color(), TColor(0xF3F3F1));
    EXPECT_EQ(look.BorderColorChecked(), TColor(0x45667B));
    EXPECT_EQ(look.Disabled, TGlowButtonAppearance().Disabled);

    const QMetaObject& meta = *look.metaObject();
    EXPECT_EQ(meta.propertyCount() - meta.propertyOffset(), 35);
    EXPECT_STREQ(meta.property(meta.indexOfProperty("GradientHot")).enumerator().valueToKey(1), "ggVertical");
}

} // namespace
} // namespace pelmora::glow
