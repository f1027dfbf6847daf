#include "app/MainWindow.h"

#include "platform/ui/Strings.h"
#include "storage/ClassZTTextFile.h"

#include <QClipboard>
#include <QSpinBox>

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

/// A book that its file does not let this user change.
class ReadOnlyBook : public MainWindow {
protected:
    void SetUp() override
    {
        file = WriteBook("book.dat");
        fs::permissions(file, fs::perms::owner_read);
        Start(file);
        ASSERT_TRUE(book->ReadOnly);
    }

    /// The book as a save would write it.
    std::string Contents() const
    {
        TZTTextFile text;
        text.Rewrite(home / "never written");
        book->SaveBook(text);
        return std::string(text.Lines());
    }

    /// Clicks on the control, as a user would, in whatever state it is.
    static void ClickOn(QWidget& dialog, const char* control)
    {
        QTest::mouseClick(&Find(dialog, control), Qt::LeftButton);
    }

    fs::path file;
};

TEST_F(ReadOnlyBook, NoCommandChangesWhatCouldNotBeSaved)
{
    const std::string refusal = "book.dat is read-only: ";
    const std::function<void(QWidget&)> changeEverything = [](QWidget& settings) {
        Find(settings, "EditFileTitle").setFocus();
        QTest::keyClicks(&Find(settings, "EditFileTitle"), u"x"_qs);
        QTest::keyClick(&Find(settings, "SpinNumberOfAttributesInListbox"), Qt::Key_Up);
        ClickButton(settings, "OK");
    };
    const std::function<void(QWidget&)> changeList = [](QWidget& settings) {
        const bool categories = Find(settings, "TabCategories").isVisible();
        QWidget& page = Find(settings, categories ? "TabCategories" : "TabAttributes");
        ClickOn(page, categories ? "CheckCategoryVisible" : "CheckAttributeVisible");
        ClickButton(page, "Add");
        ClickButton(page, "Delete");
        ClickButton(settings, "OK");
    };
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"MenuNewItem", {}},
        {"MenuDeleteItems", {}},
        {"DynMenuItemMove_work", {}},
        {"DynPopupMenuItemCopy_work", {}},
        {"MenuDuplicate", {}},
        {"MenuIMEModeSingleAlpha", {}},
        {"MenuImport", [&] { user.Message(refusal + "nothing can be imported into it."); }},
        {"MenuPassword", [&] { user.Message(refusal + "its password cannot be changed."); }},
        {"MenuSettings", [&] { user.Dialog(changeEverything); }},
        {"Definecategories1", [&] { user.Dialog(changeList); }},
        {"Defineattributes1", [&] { user.Dialog(changeList); }},
    };
    const std::string before = Contents();
    for (const auto& [command, answer] : commands) {
        Start(file);
        ClickLine(0);
        if (answer)
            answer();
        Menu(command).Click();
        EXPECT_TRUE(WaitFor([&] { return user.Done(); })) << command;
        EXPECT_TRUE(Contents() == before && !book->Modified) << command;
    }
    Menu("MenuIMEModeSingleAlpha").Click();
    EXPECT_TRUE(Menu("MenuIMEModeAutomatic").Checked() && !Menu("MenuIMEModeSingleAlpha").Checked());

    // The field editor shows the value and gives nothing back.
    user.Dialog([](QWidget& editor) {
        QTest::keyClicks(&Find(editor, "Memo"), u"typed"_qs);
        ClickButton(editor, "OK");
    });
    Notes().setFocus();
    Press(Qt::Key_F2);
    EXPECT_TRUE(WaitFor([&] { return user.Done(); }));
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(book->Modified);
    EXPECT_EQ(Notes().toPlainText(), QString());
}

TEST_F(ReadOnlyBook, ItCanStillBeSearchedCopiedRestyledAndSavedAsACopyThatCanBeChanged)
{
    user.Dialog([](QWidget&) {
        QTest::keyClicks(QApplication::focusWidget(), u"bob"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Menu("MenuSearch").Click();
    EXPECT_EQ(Lines(), Texts{"bob"});
    Menu("MenuCopyToClipboard").Click();
    EXPECT_EQ(QApplication::clipboard()->text(), u"bob"_qs);

    ClickTab(0);

    // The display options are the user's, not the book's.
    const int height = Name().height();
    user.Dialog([](QWidget& settings) {
        auto& boxHeight = Find<QSpinBox>(settings, "SpinAttributeBoxHeight");
        boxHeight.setValue(boxHeight.value() + 10);
        ClickButton(settings, "OK");
    });
    Menu("Font1").Click();
    EXPECT_EQ(Name().height(), height + 10);
    EXPECT_FALSE(book->Modified);

    const std::string original = ReadBytes(file);
    user.Message("The file is read-only.");
    Menu("MenuSave").Click();
    user.File(home / "copy.dat");
    Menu("MenuSaveAs").Click();
    EXPECT_FALSE(book->ReadOnly);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    Type(Name(), "Eve");
    user.Message("Save changes before quit?", "Yes");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(Stored(home / "copy.dat", 4, "name"), "Eve");
    EXPECT_EQ(ReadBytes(file), original);
}

} // namespace
} // namespace pelmora::test
