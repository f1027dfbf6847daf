#include "app/MainWindow.h"

#include "kit/panels/pages/KitTabSheet.h"
#include "platform/ui/Strings.h"
#include "support/FakeOpener.h"

#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QListView>
#include <QMessageBox>

namespace pelmora::test {
namespace {

using Editing = MainWindow;

TEST_F(Editing, TheWindowIsBuiltFromTheVisibleDefinitions)
{
    Start(WriteBook("book.dat", [](TZirozuzOvez&) {
        Categories->GetItems(1).Caption = "Kith & kin";
        Categories->GetItems(2).Visible = false;
        Attributes->GetItems(1).Lines = 0;
        Attributes->Add().Visible = false;
    }));
    EXPECT_EQ(window->windowTitle(), u"Sample (book.dat)"_qs);
    EXPECT_EQ(Tabs(), (Texts{"All ", "Kith && kin ", "Search results "}));
    EXPECT_EQ(Lines(), (Texts{"Ann", "bob", "Cy", "Dee"}));
    EXPECT_EQ(Captions(Menu("MenuMoveTo")), Texts{"Kith & kin"});
    EXPECT_EQ(Captions(Menu("PopupMenuCopyTo")), (Texts{"Clipboard", "Kith & kin"}));
    EXPECT_EQ(Name().text(), u"Ann"_qs);
    EXPECT_EQ(Focused(), "ListBox");
    EXPECT_FALSE(book->Modified);

    const int width = Name().parentWidget()->parentWidget()->width() - 125;
    EXPECT_EQ(Name().geometry(), QRect(105, 15, width, 16));
    EXPECT_EQ(Notes().geometry(), QRect(105, 39, width, 41));
    EXPECT_EQ(Find(*window, "label_web").pos(), QPoint(20, 42));
    EXPECT_FALSE(window->findChild<QWidget*>(u"label_newattribute"_qs));
    window->resize(300, 300);
    EXPECT_TRUE(WaitFor([&] { return Name().width() == 120; }));
}

TEST_F(Editing, ControlsAreNamedAfterTheirDefinitionsAndFoundByThoseNames)
{
    const auto define = [](TZirozuzOvez& sample) {
        for (const char* name : {" Odd Name ", "under_score",
                                 "\xc3\x9c"
                                 "ber",
                                 "a&b"}) {
            TCategory& category = Categories->Add();
            category.Name = NormaliseName(name);
            category.Caption = name;
        }
        for (const auto& [name, lines] : {std::pair{"Tel_Work", 1}, {"Two words", 2}}) {
            TAttribute& attribute = Attributes->Add();
            attribute.Name = NormaliseName(name);
            attribute.Caption = name;
            attribute.Lines = lines;
        }
        TEntity& ann = sample.Entities.GetItems(0);
        ann.FindOrCreateInstance("tel_work").SetText("123");
        ann.FindOrCreateInstance("two words").SetText("one\r\ntwo");
    };
    Start(WriteBook("book.dat", define));
    for (int opening = 0; opening < 2; ++opening) {
        for (const char* name : {"odd name", "under_score",
                                 "\xc3\x9c"
                                 "ber",
                                 "a&b"}) {
            EXPECT_TRUE(window->findChild<pages::TKitTabSheet*>(u"DynTab_"_qs + ToQString(name))) << name;
            for (const char* prefix :
                 {"DynMenuItemMove_", "DynMenuItemCopy_", "DynPopupMenuItemMove_", "DynPopupMenuItemCopy_"})
                EXPECT_EQ(window->findChildren<TMenuItem*>(ToQString(prefix + std::string(name))).size(), 1U)
                    << prefix << name;
        }
        EXPECT_EQ(Captions(Menu("PopupMenuCopyTo")),
                  (Texts{"Clipboard", "Friends", "Work", " Odd Name ", "under_score",
                         "\xc3\x9c"
                         "ber",
                         "a&b"}));
        EXPECT_EQ(Find<TMVEdit>(*window, "edit_tel_work").text(), u"123"_qs);
        EXPECT_EQ(Find<TMVMemo>(*window, "memo_two words").toPlainText(), u"one\ntwo"_qs);
        EXPECT_EQ(Find<QLabel>(*window, "label_two words").text(), u"Two words"_qs);
        // Opening the book again replaces every control.
        window->RebuildFromDocument();
    }

    Type(Find<TMVEdit>(*window, "edit_tel_work"), "4");
    Menu("DynMenuItemCopy_under_score").Click();
    Menu("DynPopupMenuItemMove_a&b").Click();
    EXPECT_EQ(Value(0, "tel_work"), "1234");
    EXPECT_EQ(Value(0, "two words"), "one\r\ntwo");
    EXPECT_EQ(book->Entities.GetItems(0).Categories(), (Texts{"friends", "under_score", "a&b"}));
}

TEST_F(Editing, TypingGoesToTheItemThatWasShown)
{
    StartWithSample();
    Type(Name(), "a");
    EXPECT_TRUE(book->Modified);
    ClickLine(2);
    EXPECT_TRUE(WaitFor([&] { return Name().text() == u"Cy"; }));

    // Quicker than the poll.
    ClickLine(3);
    Type(Name(), "p");
    // The selection moves behind the back of the boxes.
    List().SelectOnly(1);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (Texts{"Anna", "bob", "Cy", "Deep"}));
    EXPECT_EQ(List().SelectedLines(), std::vector{3});
    EXPECT_EQ(Stored(book->FileName, 1, "name"), "bob");
    EXPECT_EQ(Stored(book->FileName, 3, "name"), "Deep");
}

TEST_F(Editing, TheFirstTabClickAfterTypingOnlyCommits)
{
    StartWithSample();
    Type(Name(), "a");
    ClickTab(2);
    EXPECT_EQ(Lines(), (Texts{"Anna", "bob", "Cy", "Dee"}));
    ClickTab(2);
    EXPECT_EQ(Lines(), (Texts{"bob", "Cy"}));
    EXPECT_EQ(Name().text(), u"bob"_qs);
    EXPECT_EQ(Focused(), "ListBox");
}

TEST_F(Editing, BoxesThatWereNotChangedLeaveTheirValuesByteForByte)
{
    const Texts web = {"  caf\xE9", "second line", std::string(40'000, 'x')};
    Start(WriteBook("book.dat", [&](TZirozuzOvez& sample) {
        TEntity& ann = sample.Entities.GetItems(0);
        ann.FindOrCreateInstance("web").SetText(web[0] + "\n" + web[1] + "\n" + web[2]);
        ann.FindOrCreateInstance("notes").SetText("10\u00A0km\nfar");
    }));
    Type(Notes(), "!");
    window->CommitEdits();
    EXPECT_EQ(book->Entities.GetItems(0).FindInstance("web")->Lines(), web);
    EXPECT_EQ(Value(0, "notes"), "10\u00A0km!\r\nfar");
}

TEST_F(Editing, ValuesTooLongToLayOutAreShownCutAndKeptWhole)
{
    // No Qt text box lays out megabytes at once, and none wraps a long line quickly.
    const std::string longLine(30'000, 'w');
    const std::string huge = "\xF0\x9F\x93\x96" + std::string(3'000'000, 'h');
    Start(WriteBook("book.dat", [&](TZirozuzOvez& sample) {
        sample.Entities.GetItems(0).FindOrCreateInstance("notes").SetText("short\n" + longLine);
        sample.Entities.GetItems(1).FindOrCreateInstance("notes").SetText(huge);
        sample.Entities.GetItems(1).FindOrCreateInstance("web").SetText(huge);
    }));
    EXPECT_EQ(Notes().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(Notes().Cut() || Notes().isReadOnly());

    ClickLine(1);
    ASSERT_TRUE(WaitFor([&] { return Name().text() == u"bob"; }));
    for (TValueBox* box : std::initializer_list<TValueBox*>{&Notes(), &Find<TMVEdit>(*window, "edit_web")}) {
        EXPECT_TRUE(box->Cut());
        EXPECT_LT(box->Widget().property(box == &Notes() ? "plainText" : "text").toString().size(),
                  1'100'000);
        EXPECT_TRUE(box->Text() == ToQString(huge));
    }
    Type(Notes(), "typed");
    // The field editor would hold the whole value; it stays shut.
    QTest::mouseDClick(Notes().viewport(), Qt::LeftButton);
    EXPECT_FALSE(book->Modified);
    Type(Name(), "!");
    window->SaveFile();
    EXPECT_TRUE(Stored(book->FileName, 1, "notes") == huge);
    EXPECT_TRUE(Stored(book->FileName, 1, "web") == huge);
    EXPECT_EQ(Stored(book->FileName, 1, "name"), "bob!");

    ClickLine(2);
    ASSERT_TRUE(WaitFor([&] { return Name().text() == u"Cy"; }));
    EXPECT_FALSE(Notes().Cut() || Notes().isReadOnly());
    EXPECT_EQ(Notes().lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(Editing, TitlesCaptionsAndNamesOfAnyLengthAreShownShort)
{
    // Qt lays out all of a text that it shows, however little of it fits, and X ends a title of megabytes.
    const std::string huge(2'000'000, 'c');
    Start(WriteBook("book.dat", [&](TZirozuzOvez& sample) {
        sample.FileTitle = huge;
        Categories->FindByName("friends")->Caption = huge;
        Attributes->FindByName("web")->Caption = huge;
        sample.Entities.GetItems(0).FindOrCreateInstance("name").SetText(huge);
    }));
    std::vector<QString> shown = {window->windowTitle(), Find<QLabel>(*window, "label_web").toolTip(),
                                  ToQString(Tabs()[1]), ToQString(Captions(Menu("MenuMoveTo"))[0])};
    for (int line = 0; line < List().Count(); ++line)
        shown.push_back(List().model()->index(line, 0).data().toString());
    EXPECT_LE(window->windowTitle().size(), kLongestWindowTitle);
    for (const QString& text : shown)
        EXPECT_LE(text.size(), kLongestCaption + 20) << text.first(20).toStdString();
    EXPECT_EQ(std::ranges::count_if(shown, [](const QString& text) { return text.contains(u"cc…cc"_qs); }),
              5);

    user.Dialog([](QWidget& message) {
        EXPECT_LE(dynamic_cast<QMessageBox&>(message).text().size(), kLongestCaption + 300);
        message.close();
    });
    Menu("MenuFileProperties").Click();

    user.Dialog([](QWidget& print) {
        const QAbstractItemModel& lines = *Find<QListView>(print, "ListBoxItems").model();
        EXPECT_GT(lines.rowCount(), 0);
        for (int row = 0; row < lines.rowCount(); ++row)
            EXPECT_LE(lines.index(row, 0).data().toString().size(), kLongestCaption);
        ClickButton(print, "Close");
    });
    Menu("MenuPrint2").Click();
    EXPECT_TRUE(user.Done());
}

TEST_F(Editing, ABoxLosesItsHotBorderOnceThePointerHasLeft)
{
    StartWithSample();
    Press(Qt::Key_L, Qt::ControlModifier);
    const TColor normal = Name().GetBorderColor();
    // Qt tells of an enter when a menu or a dialog closes over the box, also when the pointer goes on.
    QCursor::setPos(window->mapToGlobal(QPoint(-50, -50)));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&Name(), &enter);
    EXPECT_NE(Name().GetBorderColor(), normal);
    EXPECT_TRUE(WaitFor([&] { return Name().GetBorderColor() == normal; }));
}

TEST_F(Editing, KeysMoveBetweenTheBoxes)
{
    StartWithSample();
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Held;
        const char* Focus;
    } steps[] = {
        {Qt::Key_Tab, {}, "edit_name"},
        {Qt::Key_Up, {}, "edit_name"},
        {Qt::Key_Return, {}, "edit_web"},
        {Qt::Key_Down, {}, "memo_notes"},
        {Qt::Key_Up, {}, "memo_notes"},
        {Qt::Key_Return, Qt::ControlModifier, "memo_notes"},
        {Qt::Key_Up, Qt::ControlModifier, "edit_web"},
        {Qt::Key_End, Qt::ControlModifier, "memo_notes"},
        {Qt::Key_Return, Qt::ShiftModifier, "edit_web"},
        {Qt::Key_Home, Qt::ControlModifier, "edit_name"},
        {Qt::Key_L, Qt::ControlModifier, "ListBox"},
    };
    for (const auto& step : steps) {
        Press(step.Key, step.Held);
        ASSERT_EQ(Focused(), step.Focus) << "step " << &step - steps;
        EXPECT_EQ(Name().GetBorderColor(),
                  TColor(Name().hasFocus() || Name().underMouse() ? 0xEBD362 : 0xC0DCC0));
    }
    EXPECT_FALSE(book->Modified);

    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(List().SelectedLines().size(), 4u);
    Press(Qt::Key_Up);
    EXPECT_EQ(List().SelectedLines(), std::vector{0});
    Type(Name(), "a");
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Name().selectedText(), u"Anna"_qs);
}

TEST_F(Editing, AValueOpensAsALinkAndAMemoInTheFieldEditor)
{
    FakeOpener opener;
    StartWithSample();
    const auto editAndEndWith = [](Qt::Key key) {
        return [key](QWidget& editor) {
            EXPECT_EQ(editor.windowTitle(), u"Edit field:  notes"_qs);
            QTest::keyClicks(&Find(editor, "Memo"), u"long"_qs);
            QTest::keyClick(&Find(editor, "Memo"), key);
        };
    };
    user.Dialog(editAndEndWith(Qt::Key_Escape)).Dialog(editAndEndWith(Qt::Key_F2));
    Notes().setFocus();
    QTest::mouseDClick(Notes().viewport(), Qt::LeftButton);
    EXPECT_FALSE(book->Modified);
    Press(Qt::Key_F2);
    EXPECT_TRUE(book->Settings.EditFormItem.Valid);

    Type(Find(*window, "edit_web"), "example.org");
    Press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(opener.NextCall(), (Texts{"xdg-open", "http://example.org"}));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Value(0, "notes"), "long");
}

TEST_F(Editing, AValueStartsAProgramOnlyWhenTheUserAgrees)
{
    FakeOpener opener;
    const std::string tool = opener.AddProgram("tool");
    Start(WriteBook("book.dat", [&](TZirozuzOvez& sample) {
        Attributes->FindByName("web")->Type = "file";
        sample.Entities.GetItems(0).FindOrCreateInstance("web").SetText(tool + "?-c \"x y\"");
    }));
    user.Message("Program: " + tool + "\nParameters: -c \"x y\"", "No").Message("Program: " + tool, "Yes");
    Find(*window, "edit_web").setFocus();
    Press(Qt::Key_H, Qt::ControlModifier);
    Press(Qt::Key_End);
    for (int erased = 0; erased < 8; ++erased)
        Press(Qt::Key_Backspace);
    Type(Find(*window, "edit_web"), "yes");
    Press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(opener.NextCall(), (Texts{"tool", "yes"}));
    EXPECT_TRUE(user.Done());
}

TEST_F(Editing, AReadOnlyBookTakesNeitherKeysNorPastingNorCommands)
{
    const auto file = WriteBook("book.dat");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    Start(file);
    QApplication::clipboard()->setText(u"pasted"_qs);
    for (QWidget* box : std::initializer_list<QWidget*>{&Name(), &Notes()}) {
        Type(*box, "x");
        Press(Qt::Key_Backspace);
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_Return);
    }
    Press(Qt::Key_Insert, Qt::ControlModifier);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(book->Modified);
    EXPECT_EQ(Name().text(), u"Ann"_qs);
}

TEST_F(Editing, TheBoxesTakeTextExactlyWhileTheyShowAnItem)
{
    StartWithSample();
    book->SetModified();
    ClickTab(3);
    EXPECT_FALSE(Name().isEnabled());
    ClickTab(1);
    EXPECT_TRUE(Name().isEnabled());
}

TEST_F(Editing, TheLanguageModeIsPartOfTheBook)
{
    StartWithSample();
    Menu("MenuIMEModeSingleAlpha").Click();
    EXPECT_TRUE(Name().inputMethodHints().testFlag(Qt::ImhPreferLatin));
    ClickLine(1);
    EXPECT_TRUE(WaitFor([&] { return Name().text() == u"bob"; }));
    user.Message("Save changes before quit?", "Yes");
    window->close();
    Start();
    EXPECT_TRUE(Menu("MenuIMEModeSingleAlpha").Checked());
    EXPECT_FALSE(Menu("MenuIMEModeAutomatic").Checked());
}

TEST_F(Editing, NewSettingsRebuildTheWindowAndKeepWhatWasTyped)
{
    StartWithSample();
    Type(Name(), "a");
    user.Message("Save changes before going to settings?\n\nyes = save changes;\nno = lose changes;", "No")
        .Dialog([](QWidget& settings) {
            ClickButton(Find(settings, "TabAttributes"), "Add");
            ClickButton(settings, "OK");
        })
        .Dialog([](QWidget& name) {
            QTest::keyClicks(&Find(name, "Edit"), u"town"_qs);
            ClickButton(name, "OK");
        });
    Menu("Defineattributes1").Click();
    Type(Find(*window, "edit_town"), "Oslo");
    window->CommitEdits();
    EXPECT_EQ(Value(0, "name"), "Anna");
    EXPECT_EQ(Value(0, "town"), "Oslo");
    EXPECT_EQ(Captions(Menu("MenuCopyTo")), (Texts{"Friends", "Work"}));
}

} // namespace
} // namespace pelmora::test
