#include "platform/ui/Menus.h"

#include "platform/system/Exception.h"
#include "support/ui/Ui.h"

#include <QLineEdit>
#include <QMainWindow>

namespace pelmora::test {

namespace {

using testing::ElementsAre;

class Menus : public testing::Test {
protected:
    Menus()
    {
        window.setMenuBar(&menu);
        window.setCentralWidget(&edit);
    }

    TMenuItem& Logged(TMenuItem& parent, const QString& caption)
    {
        TMenuItem& item = parent.Add(caption);
        QObject::connect(&item, &TMenuItem::OnClick,
                         [this](TMenuItem* sender) { clicks << sender->Caption(); });
        return item;
    }

    QStringList clicks;
    QMainWindow window;
    TMainMenu menu{&window};
    QLineEdit edit;
};

TEST_F(Menus, QtShowsTheTreeAsItemsAreInsertedMovedAndDeleted)
{
    TMenuItem& file = menu.Items().Add(u"File"_qs);
    EXPECT_EQ(file.menu(), nullptr);
    TMenuItem& last = file.Add(u"last"_qs, u"Last"_qs);
    TMenuItem& first = file.Insert(0, std::make_unique<TMenuItem>(u"first"_qs));
    EXPECT_THAT(file.menu()->actions(), ElementsAre(&first, &last));
    EXPECT_EQ(&Find<TMenuItem>(window, "Last"), &last);
    EXPECT_THROW(file.Delete(2), Exception);

    TPopupMenu popup;
    file.MoveItemsTo(popup.Items());
    EXPECT_EQ(file.menu(), nullptr);
    EXPECT_THAT(popup.actions(), ElementsAre(&first, &last));
    EXPECT_EQ(first.GetParentMenu(), &popup);

    delete &first;
    EXPECT_THAT(popup.Items().Children(), ElementsAre(&last));
    EXPECT_THAT(popup.actions(), ElementsAre(&last));
}

TEST_F(Menus, ItemsKeptBackForTheirPopupOrDeletedTogetherStayInOrder)
{
    const auto shown = [](const TMenuItem& parent) {
        QStringList captions;
        for (const QAction* action : parent.menu()->actions())
            captions << action->text();
        return captions;
    };
    TMenuItem& file = menu.Items().Add(u"File"_qs);
    file.FillWhenShown = true;
    file.Add(u"kept"_qs).Tag = 1;
    const QPointer<TMenuItem> a = &file.Add(u"a"_qs);
    file.Add(u"b"_qs);
    file.Add(u"c"_qs);
    EXPECT_TRUE(shown(file).isEmpty());
    // Only appending is kept back.
    file.Insert(1, std::make_unique<TMenuItem>(u"second"_qs));
    file.Add(u"d"_qs);
    file.Delete(5);
    file.Add(u"e"_qs);
    EXPECT_EQ(shown(file), (QStringList{u"kept"_qs, u"second"_qs, u"a"_qs, u"b"_qs, u"c"_qs}));

    window.show();
    file.Window()->popup({});
    EXPECT_EQ(shown(file), (QStringList{u"kept"_qs, u"second"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"e"_qs}));
    file.Window()->hide();

    file.DeleteItems([](const TMenuItem& item) { return item.Tag != 1 && item.Caption() != u"b"; });
    EXPECT_EQ(shown(file), (QStringList{u"kept"_qs, u"b"_qs}));
    EXPECT_EQ(file.Count(), 2);
    EXPECT_TRUE(a.isNull());
    file.Add(u"f"_qs);
    file.Window()->popup({});
    EXPECT_EQ(shown(file), (QStringList{u"kept"_qs, u"b"_qs, u"f"_qs}));
}

TEST_F(Menus, AClickLeavesTheMarkAloneAndRadioItemsExcludeOnlyTheirGroup)
{
    TMenuItem& a = menu.Items().Add(u"a"_qs);
    TMenuItem& b = menu.Items().Add(u"b"_qs);
    TMenuItem& other = menu.Items().Add(u"other"_qs);
    other.SetGroupIndex(1);
    for (TMenuItem* item : {&other, &a, &b}) {
        item->RadioItem = true;
        item->SetChecked(true);
    }
    a.Click();
    b.Click();
    EXPECT_FALSE(a.Checked() || a.isChecked());
    EXPECT_TRUE(b.Checked() && b.isChecked());
    EXPECT_TRUE(other.Checked());
}

TEST_F(Menus, HiddenItemsCanBeClickedByCodeButDisabledOnesCannot)
{
    TMenuItem& top = Logged(menu.Items(), u"top"_qs);
    top.setVisible(false);
    Logged(top, u"inner"_qs).Click();
    TMenuItem& disabled = Logged(top, u"disabled"_qs);
    disabled.setEnabled(false);
    disabled.Click();
    EXPECT_THAT(clicks, ElementsAre(u"inner"_qs));
}

TEST_F(Menus, AnItemFollowsAndRunsItsAction)
{
    TAction action(u"Before"_qs);
    QObject::connect(&action, &QAction::triggered, [this] { clicks << u"action"_qs; });
    TMenuItem& item = menu.Items().Add({});
    item.SetAction(&action);
    action.setText(u"After"_qs);
    item.Click();
    action.setEnabled(false);
    item.Click();
    EXPECT_EQ(item.Caption(), u"After"_qs);
    EXPECT_THAT(clicks, ElementsAre(u"action"_qs));
}

TEST_F(Menus, TheMenuAboveAShortCutDecidesWhetherItRuns)
{
    TMenuItem& top = Logged(menu.Items(), u"top"_qs);
    TMenuItem& item = Logged(top, u"item"_qs);
    // An edit box would take this key for copying.
    item.setShortcut(QKeySequence(u"Ctrl+Ins"_qs));
    item.setEnabled(false);
    bool allowed = true;
    QObject::connect(&top, &TMenuItem::OnClick, [&] { item.setEnabled(allowed); });
    ShowActive(window);
    edit.setFocus();
    const auto press = [this] {
        clicks.clear();
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
        return clicks.count(u"item"_qs);
    };

    press();
    EXPECT_THAT(clicks, ElementsAre(u"top"_qs, u"item"_qs));
    allowed = false;
    EXPECT_EQ(press(), 0);
    allowed = true;
    item.setEnabled(true);
    top.setEnabled(false);
    EXPECT_EQ(press(), 0);
    EXPECT_FALSE(menu.IsShortCut(item.shortcut()));

    top.setEnabled(true);
    menu.hide();
    EXPECT_EQ(press(), 0);
    EXPECT_TRUE(menu.IsShortCut(item.shortcut()));
    EXPECT_THAT(clicks, ElementsAre(u"top"_qs, u"item"_qs));
}

TEST_F(Menus, APopupIsFilledAsItOpensAndItsItemMayDeleteItself)
{
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    TImageList images;
    images.Add(red);
    TPopupMenu popup;
    popup.SetImages(&images);
    QObject::connect(&popup, &TPopupMenu::OnPopup, [&] {
        TMenuItem& item = Logged(popup.Items(), u"&once"_qs);
        item.SetImageIndex(0);
        QObject::connect(&item, &TMenuItem::OnClick, [&] { popup.Items().Clear(); });
    });
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(popup.Items().Items(0).icon().isNull());
        QTest::keyClick(&popup, Qt::Key_O);
    });
    popup.Popup(50, 50);
    EXPECT_THAT(clicks, ElementsAre(u"&once"_qs));
    EXPECT_EQ(popup.Items().Count(), 0);
}

} // namespace

} // namespace pelmora::test
