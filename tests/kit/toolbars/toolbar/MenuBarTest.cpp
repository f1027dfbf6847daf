#include "Form.h"
#include "kit/toolbars/toolbar/MdiButtons.h"
#include "kit/toolbars/toolbar/ToolBarMenuBar.h"
#include "platform/ui/Strings.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace pelmora::test {
namespace {

class MenuBar : public testing::Test {
protected:
    MenuBar()
    {
        TMenuItem& file = Add(menu->Items(), "&File");
        Add(file, "&Open").setShortcut(u"Ctrl+O"_qs);
        Add(Add(file, "&Recent"), "One");
        Add(menu->Items(), "&Off").setEnabled(false);
        Add(Add(menu->Items(), "&Edit"), "Cu&t");
        Add(menu->Items(), "&Quit");
        menu->hide();
        bar->SetMenu(menu);
        edit->move(100, 200);
        edit->setFocus();
        ShowActive(form);
    }

    TMenuItem& Add(TMenuItem& parent, const char* caption)
    {
        TMenuItem& item = parent.Add(ToQString(caption));
        QObject::connect(&item, &TMenuItem::OnClick, [this](const TMenuItem* sender) {
            if (sender->Count() == 0)
                ran += ToBytes(StripHotkey(sender->Caption()));
        });
        return item;
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : edit, key, modifiers);
    }

    /// The selected button, or in brackets the current item of the topmost open menu.
    std::string State() const
    {
        if (const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return "[" + (popup->activeAction() ? ToBytes(StripHotkey(popup->activeAction()->text())) : "") +
                   "]";
        const TKitCustomToolBarButton* button = bar->MenuBar().SelectedButton();
        return bar->MenuBar().MenuMode() && button ? ToBytes(StripHotkey(button->Caption())) : "";
    }

    std::string Captions() const
    {
        std::string captions;
        for (const auto* button : bar->Items().OfType<TKitToolBarMenuButton>())
            captions += ToBytes(StripHotkey(button->Caption())) + " ";
        return captions;
    }

    void Walk(std::initializer_list<std::pair<Qt::Key, const char*>> steps)
    {
        for (int step = 0; const auto& [key, state] : steps) {
            Key(key);
            EXPECT_EQ(State(), state) << "step " << step++;
        }
    }

    std::string ran;
    Form form;
    TMainMenu* menu = new TMainMenu(&form);
    TKitToolBar* bar = &form.AddBar("a|");
    QLineEdit* edit = new QLineEdit(&form);
};

TEST_F(MenuBar, TheKeyboardWalksTheEligibleButtonsAndTheirMenus)
{
    using enum Qt::Key;
    Walk({{Key_Alt, "File"},
          {Key_Left, "Quit"},
          {Key_Right, "File"},
          {Key_Right, "Edit"},
          {Key_Down, "[Cut]"},
          {Key_Escape, "Edit"},
          {Key_F, "[Open]"},
          {Key_Down, "[Recent]"},
          {Key_Right, "[One]"},
          {Key_Left, "[Recent]"},
          {Key_Right, "[One]"},
          {Key_Right, "[Cut]"},
          {Key_Right, "Quit"},
          {Key_X, "Quit"},
          {Key_Escape, ""},
          {Key_Alt, "File"},
          {Key_Return, "[Open]"},
          {Key_Alt, ""}});
    EXPECT_EQ(ran, "");
    Walk({{Key_Alt, "File"}, {Key_Q, ""}});
    Key(Key_E, Qt::AltModifier);
    Walk({{Key_Return, ""}, {Key_Y, ""}});
    Key(Key_O, Qt::ControlModifier);
    Key(Key_O, Qt::AltModifier);
    EXPECT_EQ(State(), "");
    EXPECT_EQ(ran, "QuitCutOpen");
    EXPECT_TRUE(edit->text().startsWith(u"y"_qs)) << "only what was typed outside menu mode";
    EXPECT_EQ(menu->Items().Items(0).Count(), 2);
}

TEST_F(MenuBar, EnteringMenuModeTellsWhetherReturnHasChosenInAMenu)
{
    TToolBarMenuBar& bar_ = bar->MenuBar();
    EXPECT_FALSE(bar_.EnterMenuLoop(nullptr));
    EXPECT_EQ(State(), "File");
    EXPECT_FALSE(bar_.EnterMenuLoop(nullptr)) << "in menu mode already";
    EXPECT_TRUE(bar_.EnterMenuLoop(&ButtonOf(*bar, 4)));
    EXPECT_EQ(State(), "[Cut]");
    Key(Qt::Key_Return);
    EXPECT_EQ(ran, "Cut");
    EXPECT_TRUE(bar_.EnterMenuLoop(nullptr));
    bar_.ExitMenuMode();

    EXPECT_FALSE(bar_.SelectMenuButtonIndex(3)) << "the disabled button does not count";
    EXPECT_TRUE(bar_.SelectMenuButtonIndex(2));
    EXPECT_EQ(bar_.SelectedButton(), bar->GetItem(5));
    EXPECT_TRUE(bar_.SelectMenuButtonIndex(-1));
    EXPECT_EQ(bar_.SelectedButton(), nullptr);
}

TEST_F(MenuBar, TheArrowsChangePlacesInAMenuThatReadsFromRightToLeft)
{
    menu->setLayoutDirection(Qt::RightToLeft);
    Key(Qt::Key_F, Qt::AltModifier);
    Walk({{Qt::Key_Left, "[Cut]"}, {Qt::Key_Right, "[Open]"}, {Qt::Key_Alt, ""}});
}

TEST_F(MenuBar, TheMouseMovesTheOpenMenuWithoutRunningWhatItPasses)
{
    const auto over = [this](int index) {
        return bar->MenuBar().OpenMenu()->mapFromGlobal(bar->GetItem(index)->mapToGlobal(QPoint(5, 5)));
    };
    Press(*bar->GetItem(2), {5, 5});
    EXPECT_EQ(bar->MenuBar().OpenMenu()->pos(), bar->GetItem(2)->mapToGlobal(QPoint(0, 22)));
    MoveMouse(*bar->MenuBar().OpenMenu(), over(4));
    EXPECT_EQ(State(), "[Cut]");
    Press(*bar->MenuBar().OpenMenu(), over(4));
    EXPECT_EQ(State(), "");

    Press(*bar->GetItem(2), {5, 5});
    MoveMouse(*bar->MenuBar().OpenMenu(), over(5));
    EXPECT_EQ(State() + ran, "Quit");
    Press(*edit, {5, 5});
    EXPECT_EQ(State(), "");
    ClickAt(*bar->GetItem(5));
    EXPECT_EQ(ran, "Quit");
}

TEST_F(MenuBar, AMenuOpensAwayFromTheSideOrTheMonitorsEdge)
{
    const auto opened = [this](TDockAlign side) {
        bar->SetParent(&form.Dock(side));
        ButtonOf(*bar, 2).ShowMenu();
        const QRect box = bar->MenuBar().OpenMenu()->geometry();
        bar->MenuBar().Abandon();
        return FromQRect(box.translated(-bar->GetItem(2)->mapToGlobal(QPoint())));
    };
    EXPECT_EQ(opened(daLeft).Left, 22);
    EXPECT_EQ(opened(daRight).Right, 0);
    EXPECT_EQ(opened(daBottom).Top, 22);
    form.SetTop(form.screen()->availableGeometry().bottom() - form.Height());
    EXPECT_EQ(opened(daBottom).Bottom, 0);
}

TEST_F(MenuBar, MenuModeWithoutAMenuGivesTheKeyboardBack)
{
    bar->SetMenu(nullptr);
    menus::TKitPopupMenu popup;
    Add(popup.Items(), "One");
    for (const char* caption : {"A", "B"}) {
        auto* button = new TKitToolBarMenuButton(bar);
        button->SetCaption(ToQString(caption));
        button->SetDropDownMenu(&popup);
        button->show();
    }
    Press(*bar->GetItem(2), {5, 5});
    Walk({{Qt::Key_Right, "B"}, {Qt::Key_Down, "[One]"}, {Qt::Key_Return, ""}, {Qt::Key_Y, ""}});
    EXPECT_EQ(ran + ToBytes(edit->text()), "Oney");
}

TEST_F(MenuBar, AMergedMenuTakesOverByGroupAndLeavesNoTrace)
{
    menu->Items().Items(2).SetGroupIndex(4);
    auto other = std::make_unique<TMainMenu>();
    Add(other->Items(), "Tools");
    Add(other->Items(), "Draw").SetGroupIndex(4);
    bar->MergeMenu(other.get());
    EXPECT_EQ(Captions(), "File Off Draw Quit Tools ");
    other.reset();
    EXPECT_EQ(Captions(), "File Off Edit Quit ");
}

TEST_F(MenuBar, TheMenuMayDieWhileItIsOpen)
{
    Key(Qt::Key_F, Qt::AltModifier);
    Walk({{Qt::Key_Down, "[Recent]"}, {Qt::Key_Right, "[One]"}});
    delete menu;
    EXPECT_EQ(State() + Captions(), "");
    EXPECT_EQ(bar->Menu(), nullptr);
}

TEST_F(MenuBar, AToolBarThatDiesWithAMenuOpenGivesTheItemsBack)
{
    Key(Qt::Key_F, Qt::AltModifier);
    delete &form.Dock();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(menu->Items().Items(0).Count(), 2);
    Key(Qt::Key_Y);
    EXPECT_EQ(edit->text(), u"y"_qs);
}

TEST_F(MenuBar, TheButtonsOfAMaximizedDocumentRestoreMinimizeAndClose)
{
    auto* area = new QMdiArea(&form);
    SetAlignOf(*area, alClient);
    area->show();
    const QPointer child(area->addSubWindow(new QWidget));
    bar->SetAutoMDIButtons(true);
    EXPECT_FALSE(bar->AutoMDIButtons());
    bar->SetFullSize(true);
    bar->SetAutoMDIButtons(true);
    const auto use = [&](TToolBarPart part) {
        child->showMaximized();
        Press(*bar, Middle(bar->MdiButtons()->ButtonRect(part)));
        Release(*bar, {300, 5});
    };

    use(tbpMdiClose);
    EXPECT_TRUE(child->isVisible()) << "released elsewhere";
    EXPECT_EQ(bar->MdiButtons()->ButtonRect(tbpMdiClose), Bounds(573, 4, 18, 18));
    EXPECT_EQ(PixelAt(Render(*bar), 578, 10), clBlack);
    use(tbpMdiRestore);
    EXPECT_FALSE(child->isMaximized());
    EXPECT_NE(PixelAt(Render(*bar), 578, 10), clBlack);
    use(tbpMdiMinimize);
    EXPECT_TRUE(child->isMinimized());

    child->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    use(tbpMdiRestore);
    EXPECT_TRUE(child->isMaximized()) << "not allowed";
    ClickAt(*bar, {580, 10});
    RunDeferredDeletes();
    EXPECT_FALSE(child);

    delete bar;
    form.SetWidth(500);
}

TEST_F(MenuBar, DocumentButtonsAskedForBeforeTheFullSizeComeWhenTheToolBarIsLoaded)
{
    bar->SetAutoMDIButtons(true);
    bar->SetFullSize(true);
    EXPECT_FALSE(bar->AutoMDIButtons());
    bar->Loaded();
    EXPECT_TRUE(bar->AutoMDIButtons());
}

} // namespace
} // namespace pelmora::test
