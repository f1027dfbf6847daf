#include "app/MainWindow.h"

#include "app/controls/StatusBar.h"
#include "platform/ui/Strings.h"
#include "support/DiskFault.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

class FileCommands : public MainWindow {
protected:
    fs::path WriteLockedBook() const
    {
        return WriteBook("locked.dat", [](TZirozuzOvez& sample) { sample.Password.SetPassword("sesame"); });
    }

    /// Types each text into a dialog, followed by Enter.
    DialogScript& Enter(const Texts& texts)
    {
        return user.Dialog([=](QWidget&) {
            for (const std::string& text : texts) {
                QTest::keyClicks(QApplication::focusWidget(), ToQString(text));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        });
    }

    DialogScript& Escape()
    {
        return user.Dialog([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }

    bool StatusBecomes(int panel, const std::string& text) const
    {
        return WaitFor(
            [&] { return Find<TStatusBar>(*window, "StatusBar").PanelText(panel) == ToQString(text); });
    }
};

TEST_F(FileCommands, TheStartUpBookIsTheFirstOfItsChoicesThatExists)
{
    user.File("");
    Start();
    EXPECT_EQ(Tabs(), Texts{"No data available"});
    EXPECT_FALSE(Menu("MenuSave").isEnabled());
    EXPECT_TRUE(Menu("MenuOpen").isEnabled());
    Press(Qt::Key_Insert, Qt::ControlModifier);
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(book->Modified);

    for (const char* name : {"first.dat", "address.dat"}) {
        fs::copy(WriteBook("book.dat"), program / name);
        Start();
        EXPECT_EQ(book->FileName, program / name);
    }
    Start(fs::relative(home / "book.dat"));
    window->close();
    user.Message("File not found: \nmissing.dat");
    Start("missing.dat");
    EXPECT_TRUE(book->FileName.is_absolute());
    EXPECT_TRUE(fs::equivalent(book->FileName, home / "book.dat"));
}

TEST_F(FileCommands, TheReopenListKeepsExactPaths)
{
    const std::string upper = WriteBook("R&D.dat"), lower = WriteBook("r&d.dat"),
                      last = WriteBook("last.dat");
    Start(upper);
    window->OpenFile(lower);
    window->OpenFile(last);
    window->close();
    Start();
    EXPECT_EQ(Captions(Menu("MenuReopen")), (Texts{lower, upper}));
    Menu("MenuReopen").Items(1).Click();
    EXPECT_EQ(book->FileName, upper);

    fs::remove(last);
    user.Message("File: " + last + " not found");
    Menu("MenuReopen").Items(0).Click();
    EXPECT_EQ(Captions(Menu("MenuReopen")), Texts{lower});
}

TEST_F(FileCommands, AFailedOpenKeepsTheBookAndItsEdits)
{
    std::string damaged = ReadBytes(WriteBook("damaged.dat"));
    WriteBytes(home / "damaged.dat", damaged.replace(damaged.find("%printable%true"), 15, "%printable%oops"));
    const fs::path locked = WriteLockedBook();
    StartWithSample();
    Type(Name(), "a");

    user.Message("Save changes?", "No").File(home / "damaged.dat").Message("Invalid Boolean string");
    Menu("MenuOpen").Click();
    user.Message("Save changes?", "No").File(locked);
    Enter({"one"}).Message("Password is not correct.");
    Enter({"two"}).Message("Password is not correct.");
    Enter({"three"}).Message("Password is not correct, last attempt.");
    Enter({"four"}).Message("Access denied to: locked.dat");
    Menu("MenuOpen").Click();
    Escape();
    Menu("MenuFileNew").Click();

    EXPECT_EQ(Captions(Menu("MenuReopen")), Texts{});
    Type(Name(), "bel");
    user.Message("Save changes?", "Yes").File("");
    Menu("MenuOpen").Click();
    EXPECT_EQ(Stored(home / "book.dat", 0, "name"), "Annabel");
}

TEST_F(FileCommands, TheStatusBarRunsAlsoAfterACancelledLogin)
{
    const fs::path locked = WriteLockedBook();
    Escape().Message("Login terminated by user");
    Start(locked);
    Enter({"sesame"});
    window->OpenFile(locked);
    Type(Name(), "a");
    EXPECT_TRUE(StatusBecomes(0, "Changes are not saved"));
    EXPECT_TRUE(StatusBecomes(1, locked));
    EXPECT_TRUE(StatusBecomes(2, "Protected"));
}

TEST_F(FileCommands, ThePasswordDialogsAndTheAboutBoxAreCentredOnTheScreen)
{
    const fs::path locked = WriteLockedBook();
    std::vector<std::pair<std::string, QPoint>> offsets;
    const auto measure = [&](const std::string& what, std::function<void(QWidget&)> close) {
        user.Dialog([=, &offsets](QWidget& dialog) {
            offsets.emplace_back(what, dialog.frameGeometry().center() -
                                           dialog.screen()->availableGeometry().center());
            close(dialog);
        });
    };
    const auto enter = [](QWidget&) {
        QTest::keyClicks(QApplication::focusWidget(), u"sesame"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const auto escape = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    measure("the login at start-up", enter);
    Start(locked);
    // In a corner, and small: the middle of the window is far from that of the screen.
    window->setGeometry(QRect(window->screen()->availableGeometry().topLeft(), QSize(500, 300)));
    measure("the login", enter);
    window->OpenFile(locked);
    measure("the password wizard", escape);
    Menu("MenuPassword").Click();
    measure("the about box", escape);
    Menu("About1").Click();
    ASSERT_EQ(offsets.size(), 4u);
    for (const auto& [what, offset] : offsets)
        EXPECT_LE(offset.manhattanLength(), 1) << what << " is off by " << offset.x() << ", " << offset.y();
}

TEST_F(FileCommands, TheLoginAndTheLoadReadTheFileOnce)
{
    const fs::path locked = WriteLockedBook();
    const fs::path other = WriteBook("other.dat", [](TZirozuzOvez& sample) { sample.FileTitle = "Other"; });
    user.Dialog([&](QWidget&) {
        // Another program writes the book while the password is asked for.
        fs::copy_file(other, locked, fs::copy_options::overwrite_existing);
        QTest::keyClicks(QApplication::focusWidget(), u"sesame"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Start(locked);
    EXPECT_EQ(book->FileTitle, "Sample");
    EXPECT_TRUE(book->HasPassword());

    Type(Name(), "a");
    // Return, pressed out of habit, keeps the other program's work.
    user.Dialog([](QWidget& dialog) {
        EXPECT_THAT(ToBytes(dynamic_cast<QMessageBox&>(dialog).text()),
                    testing::HasSubstr("has been changed by another program"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Menu("MenuSave").Click();
    EXPECT_EQ(ReadBytes(locked), ReadBytes(other));
    EXPECT_TRUE(book->NeedsSave());
    user.Message("has been changed by another program", "Yes");
    Menu("MenuSave").Click();
    EXPECT_EQ(Stored(locked, 0, "name"), "Anna");
}

TEST_F(FileCommands, AFailedSaveStopsWhateverAskedForIt)
{
    StartWithSample();
    Type(Name(), "a");
    for (const auto& [command, question] : {std::pair{"Exit1", "before quit?"},
                                            {"MenuOpen", "Save changes?"},
                                            {"MenuSettings", "before going to settings?"},
                                            {"Minimizetotray1", ""}}) {
        const DiskFault fault(1);
        if (*question)
            user.Message(question, "Yes");
        user.Message("book.dat");
        Menu(command).Click();
        EXPECT_TRUE(window->isVisible() && !window->isMinimized()) << command;
        EXPECT_TRUE(book->NeedsSave()) << command;
    }
    user.Message("Save changes before quit?", "Cancel").Message("Save changes before quit?", "Yes");
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Stored(book->FileName, 0, "name"), "Anna");
}

TEST_F(FileCommands, APasswordTakesEffectOnlyWithTheSave)
{
    StartWithSample();
    Type(Name(), "a");
    {
        const DiskFault fault(1);
        Enter({"", "sesame", "sesame"}).Message("Disk protected or full");
        Menu("MenuPassword").Click();
        EXPECT_FALSE(book->HasPassword());
        EXPECT_TRUE(book->NeedsSave());
    }
    Enter({"", "sesame", "sesame"}).Message("Password settings have been changed successfully.");
    Menu("MenuPassword").Click();
    window->close();
    Enter({"sesame"});
    Start();
    EXPECT_EQ(Name().text(), u"Anna"_qs);
}

TEST_F(FileCommands, NewSaveAsAndBackup)
{
    fs::copy(WriteBook("template.dat", [](TZirozuzOvez& sample) { sample.Entities.Clear(); }),
             program / "first.dat");
    StartWithSample();
    Type(Name(), "a");
    book->Settings.BackupDirectory = home.Path();
    for (const char* proposal : {"book.000.dat", "book.001.dat"}) {
        user.Dialog([](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).accept(); });
        Menu("MenuBackup").Click();
        EXPECT_EQ(Stored(home / proposal, 0, "name"), "Anna");
    }
    EXPECT_TRUE(book->NeedsSave());

    user.File(home / "copy")
        .Message("Number of items in database: 4\nNumber of items in current category: 4");
    Menu("MenuSaveAs").Click();
    Menu("MenuFileProperties").Click();
    EXPECT_EQ(window->windowTitle(), u"Sample (copy.dat)"_qs);
    EXPECT_EQ(Stored(home / "book.dat", 0, "name"), "Ann");

    user.File(home / "new.dat");
    Menu("MenuFileNew").Click();
    EXPECT_EQ(window->windowTitle(), u"Sample (new.dat)"_qs);
    EXPECT_EQ(Lines(), Texts{});
}

} // namespace
} // namespace pelmora::test
