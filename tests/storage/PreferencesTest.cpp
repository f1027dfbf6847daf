#include "storage/classZirozuzovezSettings.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Registry.h"
#include "support/DiskFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pelmora {
namespace {

using namespace test;

class Preferences : public testing::Test {
protected:
    static TZirozuzovezSettings Loaded()
    {
        TZirozuzovezSettings settings;
        settings.LoadSettings();
        return settings;
    }

    static TZirozuzovezSettings AllChanged()
    {
        TZirozuzovezSettings settings;
        settings.RecentFiles = {"/Books/A & B.dat", "/b.dat"};
        settings.PhoneType = 1;
        settings.BackupDirectory = "/Home/Backups";
        settings.DisplayFont = {{true}, "serif", {1, 2, 3, true}, 1, 12, true, false, true, false};
        settings.PrintFont = {{true}, "mono", {4, 5, 6, true}, 2, 14, false, true, false, true};
        settings.MainFormItem = {{true}, -1, 2, 300, 400, true};
        settings.EditFormItem = {{true}, 5, 6, 700, 800};
        settings.PaperName = "a4";
        settings.Landscape = settings.CopyAttrNames = true;
        settings.PrintLayout = {true, false, true, 8, 2, true, false, true, 11, 12, 13, 14, 15, 16};
        settings.Theme = 3;
        settings.LineHeight = 21;
        settings.SplitLeft = 333;
        return settings;
    }

    static bool InRegistry() { return TRegistry().KeyExists("software\\mervalto\\zirozuzovez"); }

    TempHome home;
    TempProgramFolder program;
};

TEST_F(Preferences, MoveWholeBetweenTheTwoStores)
{
    TZirozuzovezSettings settings = AllChanged();
    for (const bool useIniFile : {false, true, false}) {
        settings.UseIniFile = useIniFile;
        settings.SaveSettings();
        EXPECT_EQ(FileExists(program / "plm.ini"), useIniFile);
        EXPECT_EQ(InRegistry(), !useIniFile);
        EXPECT_EQ(Loaded(), settings) << useIniFile;
    }
    EXPECT_TRUE(
        TRegistry().Find("software\\mervalto\\zirozuzovez\\software\\mervalto\\zirozuzovez", "plmtheme"));
}

TEST_F(Preferences, AFailedMoveKeepsTheOldStore)
{
    TZirozuzovezSettings settings = AllChanged();
    for (const bool useIniFile : {false, true}) {
        settings.UseIniFile = useIniFile;
        settings.SaveSettings();
        TZirozuzovezSettings moved;
        moved.UseIniFile = !useIniFile;
        const DiskFault fault(1);
        EXPECT_THROW(moved.SaveSettings(), Exception);
        EXPECT_EQ(Loaded(), settings);
    }
}

TEST_F(Preferences, MissingAndUnusableValuesGiveTheDefaults)
{
    TZirozuzovezSettings expected;
    expected.BackupDirectory = ProgramFolder();
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(expected.LineHeight, 16);
    EXPECT_FALSE(std::filesystem::exists(ConfigFolder()));

    WriteBytes(program / "plm.ini", "[mvsystem]\ninitype=pelmorasettings\n"
                                    "[\\print]\nfont_size=4\n"
                                    "[\\displayattribute]\nfont_name=\nlineheight=9\n"
                                    "[\\formmain]\nsplitleft=50\n"
                                    "[\\software\\mervalto\\zirozuzovez]\n");
    expected.UseIniFile = true;
    expected.PaperName = "letter";
    EXPECT_EQ(Loaded(), expected);
}

TEST_F(Preferences, TheFirstRecentFileThatIsARegularFileIsOffered)
{
    TZirozuzovezSettings settings;
    ASSERT_EQ(mkfifo((home / "pipe.dat").c_str(), 0600), 0);
    settings.RecentFiles = {home / "gone.dat", home.Path(), home / "pipe.dat", home / "here.dat"};
    EXPECT_EQ(settings.FirstExistingRecentFile(), "");
    WriteBytes(home / "here.dat", "");
    EXPECT_EQ(settings.FirstExistingRecentFile(), home / "here.dat");
}

TEST_F(Preferences, AStoreThatIsAPipeIsAnErrorRatherThanAWait)
{
    const std::filesystem::path stores[] = {TZirozuzovezSettings::IniFileName(),
                                            home / ".config/pelmora/registry"};
    std::filesystem::create_directories(stores[1].parent_path());
    for (const std::filesystem::path& store : stores) {
        ASSERT_EQ(mkfifo(store.c_str(), 0600), 0);
        EXPECT_THROW(Loaded(), Exception) << store;
        std::filesystem::remove(store);
    }
}

TEST(PrintLayout, LengthsAreEnteredAndShownInTheChosenUnit)
{
    const ScopedEnvironment locale("LC_ALL", "C");
    const struct {
        bool millimetres;
        const char* entered;
        int stored;
        const char* shown;
    } cases[] = {{true, "15,0", 1500, "15"},  {true, "0,5", 50, "0.5"},
                 {true, "0.125", 12, "0.12"}, {true, "abc", 0, "0"},
                 {false, "1", 2540, "1"},     {false, "-1", 1500, "0.59"},
                 {false, "-0.001", -3, "0"},  {true, "1e30", INT32_MAX, "21474836.47"}};
    for (const auto& c : cases) {
        TPrintLayout layout{.UnitsMM = c.millimetres, .LeftMargin = 1};
        layout.SetLeftMarginText(c.entered);
        EXPECT_EQ(layout.LeftMargin, c.stored) << c.entered;
        EXPECT_EQ(layout.GetLeftMarginText(), c.shown) << c.entered;
        layout.SetDefaults();
        EXPECT_TRUE(layout.UnitsMM == c.millimetres && layout.LeftMargin == 1500);
    }
}

} // namespace
} // namespace pelmora
