#include "app/MainWindow.h"

#include "app/DeleteRules.h"
#include "platform/ui/Menus.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>

namespace pelmora::test {
namespace {

class ItemCommands : public MainWindow {
protected:
    void SetUp() override { StartWithSample(); }

    void Search(const QString& text, const std::function<void(QWidget&)>& setOptions = {})
    {
        user.Dialog([=](QWidget& dialog) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            if (setOptions)
                setOptions(dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    }
};

TEST(DeleteRules, TheQuestionNamesExactlyTheItemsThatWouldVanish)
{
    TZirozuzOvez book;
    Attributes->Add().Name = "name";
    TCategory& here = Categories->Add();
    here.Name = "here";
    here.Caption = "H\xE9re";
    Categories->Add().Name = "there";
    std::vector<TItemLine> lines;
    for (int number = 0; number < 14; ++number) {
        TEntity& item = book.Entities.Add();
        // Each name and the caption are read as their boxes show them, in Windows-1252 or in UTF-8.
        item.FindOrCreateInstance("name").SetText(number == 0   ? "M\xFCller"
                                                  : number == 3 ? "Jürgen"
                                                                : std::to_string(number));
        item.AddCategory(number == 0 || number == 1 ? "" : "here");
        item.AddCategory(number == 1 || number == 2 ? "there" : "");
        lines.push_back({"", &item});
    }

    const auto one = [](const std::string& name) {
        return "Item: " + name +
               "\rbelongs ONLY to one category: Hére.\rIt will be completely deleted.\r\rContinue?";
    };
    const auto many = [](const std::string& names) {
        return "Items: " + names +
               "\rbelong ONLY to one category.\rThey will be completely deleted.\r\rContinue?";
    };
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{0}, one("Müller")},          {{1, 2}, ""},
        {{1, 12}, one("12")},          {{0, 1, 2, 3}, many("Müller, Jürgen")},
        {{11, 12}, many("11, .....")}, {{8, 9, 10, 11}, many("8, 9, .....")},
    };
    for (const auto& [selected, question] : cases)
        EXPECT_EQ(DeleteQuestion(lines, selected, &here), question);
}

TEST_F(ItemCommands, NewItemsJoinTheOpenCategoryAndKeepWhatWasTypedBefore)
{
    ClickTab(1);
    for (const char* name : {"Zoe", "Abe"}) {
        Press(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(List().Lines()[List().ItemIndex()].Text, "new item");
        ASSERT_EQ(Focused(), "edit_name");
        Type(Name(), name);
    }
    ClickTab(0);
    ClickTab(0);
    EXPECT_EQ(Lines(), (Texts{"Abe", "Ann", "bob", "Cy", "Dee", "Zoe"}));
    ClickTab(1);
    EXPECT_EQ(Lines(), (Texts{"Abe", "Ann", "bob", "Zoe"}));
}

TEST_F(ItemCommands, DeletingLeavesTheNextItemUntouched)
{
    Type(Notes(), "about Ann");
    user.Message("Delete selected item(s) completely from database?", "No").Message("completely", "Yes");
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Value(0, "notes"), "about Ann");
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (Texts{"bob", "Cy", "Dee"}));
    Type(Name(), "by");
    window->CommitEdits();
    EXPECT_EQ(Value(0, "name"), "bobby");
    EXPECT_EQ(Value(0, "notes"), "");
}

TEST_F(ItemCommands, DeletingInACategorySparesItemsThatHaveAnother)
{
    ClickTab(1);
    Press(Qt::Key_A, Qt::ControlModifier);
    user.Message("Item: Ann\nbelongs ONLY to one category: Friends.", "Yes");
    Menu("MenuDeleteItems").Click();
    EXPECT_EQ(Lines(), Texts{"bob"});
    // The line that is left no longer belongs here, and deleting it again must not cost the item.
    Menu("MenuDeleteItems").Click();
    ClickTab(2);
    EXPECT_EQ(Lines(), (Texts{"bob", "Cy"}));
    ClickTab(1);
    user.Message("Nothing is selected")
        .Message("no items are selected")
        .Message("Please first select an item");
    for (const char* command : {"MenuDeleteItems", "DynMenuItemMove_work", "MenuItemProperties"})
        Menu(command).Click();
}

TEST_F(ItemCommands, MoveCopyAndDuplicate)
{
    ClickLine(3);
    Menu("DynPopupMenuItemCopy_friends").Click();
    ClickTab(1);
    EXPECT_EQ(Lines(), (Texts{"Ann", "bob", "Dee"}));
    ClickLine(2, Qt::ControlModifier);
    Menu("DynMenuItemMove_work").Click();
    EXPECT_EQ(Lines(), Texts{"bob"});

    Type(Name(), "by");
    user.Message("Are you sure you want to duplicate ALL the selected entries?", "Yes");
    Menu("MenuDuplicate").Click();
    ClickTab(2);
    EXPECT_EQ(Lines(), (Texts{"Ann", "bobby", "bobby", "Cy", "Dee"}));
    ClickLine(1);
    user.Message("Data: \nbobby\n\nCategories: \nfriends\nwork");
    Press(Qt::Key_F2, Qt::ControlModifier);
}

TEST_F(ItemCommands, ItemsGoToTheClipboardAsText)
{
    Type(Notes(), "typed");
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ClickLine(2);
    ClickLine(1, Qt::ControlModifier);
    book->Settings.CopyAttrNames = true;
    Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(QApplication::clipboard()->text().toStdString(),
                testing::MatchesRegex("Ann\r\ntyped\r\n\r\nName: bob.*\r\n\r\nName: Cy.*"));
}

TEST_F(ItemCommands, ValuesOfBothEncodingsReadAsTheirBoxesShowThem)
{
    // Windows-1252 from an old program, and UTF-8 from a new one, in one item.
    Start(WriteBook("mixed.dat", [](TZirozuzOvez& sample) {
        sample.CountListAtt = 2;
        Categories->FindByName("friends")->Caption = "Gef\xE4hrten";
        TEntity& ann = sample.Entities.GetItems(0);
        ann.FindOrCreateInstance("name").SetText("M\xFCller");
        ann.FindOrCreateInstance("web").SetText("Jürgen");
        ann.FindOrCreateInstance("notes").SetText("Köln");
    }));
    ClickTab(1);
    EXPECT_EQ(Lines(), (Texts{"bob", "Müller, Jürgen"}));
    ClickLine(1);
    EXPECT_TRUE(WaitFor([&] { return Name().text() == u"Müller"; }));

    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"Müller\r\nJürgen\r\nKöln"_qs);
    user.Message("Item: Müller, Jürgen\nbelongs ONLY to one category: Gefährten.", "No");
    Menu("MenuDeleteItems").Click();
    EXPECT_TRUE(user.Done());

    // An edit of one value leaves the others as they were read.
    Type(Notes(), " 1");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (Texts{"bob", "Müller, Jürgen"}));
    EXPECT_EQ(Stored(book->FileName, 0, "name"), "M\xFCller");
    EXPECT_EQ(Stored(book->FileName, 0, "notes"), "Köln 1");
}

TEST_F(ItemCommands, SearchHitsGatherInTheirTabWhereMostCommandsRest)
{
    Type(Notes(), "knows Bob");
    Search(u"bob"_qs);
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (Texts{"Ann", "bob"}));
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(book->Entities.Count(), 4);

    ClickTab(0);
    user.Message("completely from database?", "Yes");
    Press(Qt::Key_Delete, Qt::ControlModifier);
    ClickTab(3);
    EXPECT_EQ(Lines(), Texts{"bob"});

    Search(u"Y"_qs, [](QWidget& dialog) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(Find(dialog, "PanelOptions").isVisible());
        Find<QComboBox>(dialog, "ComboCategories").setCurrentText(u"Friends"_qs);
    });
    user.Message("Y not found");
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Lines(), Texts{});

    Categories->SearchResults().Visible = false;
    Search({}, [](QWidget& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "ComboCategories").currentText(), u"Friends"_qs);
    });
    user.Message("Can not display the search results.");
    Press(Qt::Key_F, Qt::ControlModifier);
}

TEST_F(ItemCommands, ABookWithoutVisibleCategoriesTakesEveryCommand)
{
    for (TCategory& category : *Categories)
        category.Visible = false;
    window->RebuildFromDocument();
    EXPECT_EQ(Tabs(), Texts{"No data available"});
    EXPECT_EQ(Lines(), Texts{});
    Menu("PopupMenuNewItem").Click();
    Menu("Inserttestitems1").Click();
    EXPECT_EQ(List().Count(), 302);
    EXPECT_EQ(window->SelectedEntity()->DisplayName(), "new entity301");
    Menu("PopupMenuSelectAll").Click();
    user.Message("completely from database?", "Yes");
    Menu("PopupMenuDeleteItems").Click();
    EXPECT_EQ(book->Entities.Count(), 4);
}

} // namespace
} // namespace pelmora::test
