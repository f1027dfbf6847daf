#include "app/MainWindow.h"

#include "app/Program.h"
#include "app/dialogs/WebPages.h"
#include "app/tray/TrayIcon.h"
#include "support/FakeOpener.h"

#include <QLabel>
#include <QLineEdit>

namespace pelmora::test {
namespace {

using Desktop = MainWindow;

TEST_F(Desktop, MinimisingSavesAndNeverPutsTheWindowOutOfReach)
{
    StartWithSample();
    Type(Name(), "a");
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Stored(book->FileName, 0, "name"), "Anna");
    const auto& icon = Find<TTrayIcon>(*window, "TrayIcon");
    EXPECT_TRUE(TTrayIcon::Available() ? icon.Active() : window->isVisible() && window->isMinimized());

    window->hide();
    Menu("Restore1").Click();
    EXPECT_TRUE(window->isVisible() && !window->isMinimized() && !icon.Active());
    EXPECT_EQ(Name().text(), u"Anna"_qs);
}

TEST_F(Desktop, TheSizeAndTheSplitSurviveARestart)
{
    StartWithSample();
    window->resize(600, 400);
    QWidget& splitter = Find(*window, "Splitter1");
    QTest::mousePress(&splitter, Qt::LeftButton, {}, {5, 50});
    MoveMouse(splitter, {65, 50}, Qt::LeftButton);
    EXPECT_EQ(Find(*window, "PageControl").width(), 240);
    QTest::mouseRelease(&splitter, Qt::LeftButton, {}, {65, 50});
    window->close();
    Start();
    EXPECT_EQ(window->size(), QSize(600, 400));
    EXPECT_EQ(Find(*window, "PageControl").width(), 300);
    EXPECT_EQ(Find(*window, "Splitter1").x(), Find(*window, "PageControl").x() + 300);
}

TEST_F(Desktop, AStoredSplitLeavesTheBoxesRoomInTheWindow)
{
    WriteBytes(program / "plm.ini",
               "[mvsystem]\ninitype=pelmorasettings\n[\\formmain]\nsplitleft=2147483647\n"
               "form_windowstate=Normal\nform_style=Normal\nform_left=10\nform_top=10\n"
               "form_height=400\nform_width=600\n");
    StartWithSample();
    EXPECT_EQ(window->width(), 600);
    EXPECT_EQ(Find(*window, "PageControl").width(), 600 - TZirozuzovezSettings::kLeastValueAreaWidth);
    window->close();
    EXPECT_NE(ReadBytes(program / "plm.ini").find("splitleft=400\r\n"), std::string::npos);
}

TEST_F(Desktop, HelpOpensTheShippedPages)
{
    FakeOpener opener;
    StartWithSample();
    const std::string pages = "file://" + program.Path().string();
    const auto opened = [&] { return opener.NextCall().at(1); };
    user.Message("File or directory does NOT exist:  " + (program / "help.txt").string());
    Press(Qt::Key_F1);
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    WriteBytes(program / "help.txt", "");
    Press(Qt::Key_F1);
    EXPECT_EQ(opened(), program / "help.txt");

    user.Message("The manual is not yet installed (manual.html)", "No");
    Menu("Manual1").Click();
    WriteBytes(program / "manual.html", "");
    Menu("Manual1").Click();
    EXPECT_EQ(opened(), program / "manual.html");

    WriteBytes(program / "about.html", "");
    user.Message("Start your Web browser and open the Pelmora homepage ?", "Cancel");
    Menu("Pelmorahomepage1").Click();
    user.Message("the Pelmora support page ?", "Yes");
    Menu("Pelmorasupport1").Click();
    EXPECT_EQ(opened(), pages + "/about.html#support");

    user.Dialog([](QWidget& about) {
        QTest::mouseClick(&Find(about, "LabelMaker"), Qt::LeftButton, {}, {10, 6});
        ClickButton(about, "OK");
    });
    Menu("About1").Click();
    EXPECT_EQ(opened(), pages + "/about.html#makers");
}

TEST_F(Desktop, AMissingPageAndAnOpenerThatRefusesArePutIntoWords)
{
    FakeOpener opener(1);
    StartWithSample();
    user.Message("the Pelmora support page ?", "Yes")
        .Message("File or directory does NOT exist:  " + (program / "about.html").string());
    Menu("Pelmorasupport1").Click();
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));

    WriteBytes(program / "about.html", "");
    user.Message("the Pelmora support page ?", "Yes").Message("about.html");
    Menu("Pelmorasupport1").Click();
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    WriteBytes(program / "help.txt", "");
    const std::string refused = "No valid file association found for operation: open\non file: ";
    user.Message(refused + (program / "help.txt").string());
    Press(Qt::Key_F1);
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));

    // A value goes the same way, by a double click as by its key.
    QLineEdit& web = Find<QLineEdit>(*window, "edit_web");
    Type(web, "example.org");
    user.Message(refused + "http://example.org").Message(refused + "http://example.org");
    QTest::mouseDClick(&web, Qt::LeftButton);
    Press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
}

TEST(ManualWindow, IsKnownByThePagesTitleAloneOrWithTheViewersName)
{
    for (const auto& [title, manual] : {std::pair(u"Pelmora manual"_qs, true),
                                        {u"Pelmora manual \u2014 Mozilla Firefox"_qs, true},
                                        {u"pelmora MANUAL - Chromium"_qs, true},
                                        {u"Pelmora manuals"_qs, false},
                                        {u"Notes on the Pelmora manual"_qs, false}})
        EXPECT_EQ(IsManualWindowTitle(title), manual) << title.toStdString();
}

TEST_F(Desktop, UninstallRemovesThePreferencesOnlyAfterYes)
{
    TZirozuzovezSettings chosen;
    chosen.Theme = 4;
    chosen.SaveSettings();
    user.Message("Uninstall Pelmora ?", "No").Message("Uninstall Pelmora ?", "Yes").Message(program.Path());
    for (const int theme : {4, -1}) {
        EXPECT_EQ(RunProgram(*qApp, "/UnInstall"), 0);
        TZirozuzovezSettings stored;
        stored.LoadSettings();
        EXPECT_EQ(stored.Theme, theme);
    }
}

} // namespace
} // namespace pelmora::test
