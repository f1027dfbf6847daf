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

TEST_F(Preferences, StoredSizesAndTheRecentFilesAreBoundedOnReadingAndSoWrittenBack)
{
    const int screenWidth = std::exchange(TZirozuzovezSettings::ScreenWidth, 1280);
    constexpr const char* kFont = "font_name=arial\nfont_color=0\nfont_charset=0\n";
    const struct {
        const char* section;
        std::string keys;
        int TZirozuzovezSettings::*field;
        int TPrintLayout::*length;
        int read;
    } cases[] = {
        {"\\formmain", "splitleft=2147483647", &TZirozuzovezSettings::SplitLeft, nullptr, 1080},
        {"\\formmain", "splitleft=1080", &TZirozuzovezSettings::SplitLeft, nullptr, 1080},
        {"\\formmain", "splitleft=-7", &TZirozuzovezSettings::SplitLeft, nullptr, 240},
        {"\\displayattribute", "lineheight=2147483647", &TZirozuzovezSettings::LineHeight, nullptr, 16},
        {"\\displayattribute", "lineheight=100", &TZirozuzovezSettings::LineHeight, nullptr, 100},
        {"\\print", "colscount=11", nullptr, &TPrintLayout::Cols, 3},
        {"\\print", "colscount=10", nullptr, &TPrintLayout::Cols, 10},
        {"\\print", "rowscount=0", nullptr, &TPrintLayout::Rows, 7},
        {"\\print", "rowscount=20", nullptr, &TPrintLayout::Rows, 20},
        {"\\print", "width_attrnames=118901", nullptr, &TPrintLayout::WidthAttrNames, 4500},
        {"\\print", "leftmargin=2147483647", nullptr, &TPrintLayout::LeftMargin, 1500},
        {"\\print", "topmargin=-1", nullptr, &TPrintLayout::TopMargin, 2000},
        {"\\print", "bottommargin=118900", nullptr, &TPrintLayout::BottomMargin, 118900},
        {"\\print", "coldistance=-2147483648", nullptr, &TPrintLayout::ColDistance, 6800},
        {"\\print", "rowdistance=999999", nullptr, &TPrintLayout::RowDistance, 3500},
    };
    for (const auto& c : cases) {
        WriteBytes(program / "plm.ini",
                   "[mvsystem]\ninitype=pelmorasettings\n[" + std::string(c.section) + "]\n" + c.keys + "\n");
        const auto field = [&c](const TZirozuzovezSettings& read) {
            return c.field ? read.*c.field : read.PrintLayout.*c.length;
        };
        TZirozuzovezSettings settings = Loaded();
        EXPECT_EQ(field(settings), c.read) << c.keys;
        settings.SaveSettings();
        EXPECT_EQ(field(Loaded()), c.read) << c.keys;
    }

    // Fonts: the dialogs offer 6 to 128 points.
    for (const auto& [size, read] : {std::pair(2147483647, 8), std::pair(129, 8), std::pair(128, 128)}) {
        WriteBytes(program / "plm.ini", "[mvsystem]\ninitype=pelmorasettings\n[\\displayattribute]\n" +
                                            std::string(kFont) + "font_size=" + std::to_string(size) +
                                            "\n[\\print]\n" + kFont + "font_size=" + std::to_string(size) +
                                            "\n");
        const TZirozuzovezSettings settings = Loaded();
        EXPECT_EQ(settings.DisplayFont.Size, read) << size;
        EXPECT_EQ(settings.PrintFont.Size, read == 8 ? 9 : read) << size;
    }

    // The latest recent files stay; names that cannot be paths go.
    std::string recent = "[mvsystem]\ninitype=pelmorasettings\n[\\formmain\\recentfiles]\ni000=\ni001=/" +
                         std::string(5000, 'x') + "\n";
    std::vector<std::string> kept;
    for (int n = 2; n < 100000; ++n) {
        recent += "i" + std::to_string(n) + "=/books/" + std::to_string(n) + ".dat\n";
        if (kept.size() < TZirozuzovezSettings::kMostRecentFiles)
            kept.push_back("/books/" + std::to_string(n) + ".dat");
    }
    WriteBytes(program / "plm.ini", recent);
    TZirozuzovezSettings settings = Loaded();
    EXPECT_EQ(settings.RecentFiles, kept);
    settings.SaveSettings();
    EXPECT_EQ(Loaded().RecentFiles, kept);
    TZirozuzovezSettings::ScreenWidth = screenWidth;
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
