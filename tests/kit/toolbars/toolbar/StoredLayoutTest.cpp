#include "Form.h"
#include "platform/ui/Strings.h"
#include "support/TempFolder.h"

namespace pelmora::test {
namespace {

/// The same form at every start: four toolbars in the top dock.
struct StoredForm : Form {
    StoredForm(TPersistenceLocation location, const std::string& key)
    {
        for (const TDockAlign side : {daTop, daLeft}) {
            TPersistence& persistence = Dock(side).Persistence();
            persistence.SetLocation(location);
            persistence.SetKey(ToQString(key));
            persistence.SetSection(side == daTop ? u"Top"_qs : u"Left"_qs);
            persistence.SetEnabled(true);
        }
        for (const char* name : {"One", "Two", "Three", "Four"})
            Bars.push_back(&AddBar("abcde", nullptr, name));
        Dock(daTop).Loaded();
        Dock(daLeft).Loaded();
    }

    std::vector<TKitToolBar*> Bars;
};

/// Writes the entries into the top dock's section of the ini file.
void WriteTopSection(const std::string& file,
                     std::initializer_list<std::pair<const char*, const char*>> entries)
{
    TIniFile store(file);
    for (const auto& [key, value] : entries)
        store.WriteString("Top", key, value);
}

TEST(StoredLayout, RowsSidesFloatingAndVisibilitySurviveARestart)
{
    const TempFolder folder;
    for (const auto& [location, key] : {std::pair(plIniFile, (folder.Path() / "bars.ini").string()),
                                        std::pair(plRegistry, std::string("Software\\Bars"))}) {
        {
            StoredForm form(location, key);
            form.Bars[0]->SetBounds(200, 1, 143, 28);
            form.Bars[1]->SetParent(&form.Dock(daLeft));
            form.Bars[1]->SetTop(50);
            form.Bars[1]->GetItem(0)->hide();
            form.Bars[2]->hide();
            form.Bars[3]->FloatToolBar({300, 200});
            form.Bars[3]->SetFloatingRows(2);
        }
        {
            StoredForm form(location, key);
            EXPECT_EQ(form.Bars[0]->geometry(), QRect(200, 1, 143, 28));
            EXPECT_EQ(form.Dock().Height(), 30);
            EXPECT_THAT(form.Dock(daLeft).ToolBars(), testing::ElementsAre(form.Bars[1]));
            EXPECT_EQ(form.Bars[1]->geometry(), QRect(1, 50, 28, 119));
            EXPECT_EQ(Shown(*form.Bars[1]), "bcde");
            EXPECT_FALSE(form.Bars[2]->Visible());
            EXPECT_EQ(form.Bars[3]->window()->geometry(), QRect(300, 200, 82, 78));
            form.Bars[3]->SetParent(&form.Dock());
        }
        EXPECT_EQ(StoredForm(location, key).Bars[3]->State(), tsDocked);
    }
}

TEST(StoredLayout, NonsenseInTheStoreLosesNoToolBar)
{
    const TempFolder folder;
    const std::string file = folder.Path() / "bars.ini";
    {
        WriteTopSection(file, {{"ToolBarCount", "2147483647"},
                               {"RowCount", "2147483647"},
                               {"Name1", "Gone"},
                               {"Name2", "two"},
                               {"two.Row", "2000000000"},
                               {"two.Left", "2147483647"},
                               {"two.Width", "-5"},
                               {"Name3", "Three"},
                               {"Three.Row", "-1"},
                               {"Name4", "Two"}});
        TIniFile store(file);
        store.WriteString("UnDockedKitToolBars", "One.Name", "Other");
        store.WriteInteger("UnDockedKitToolBars", "One.State", 1);
    }
    const StoredForm form(plIniFile, file);
    std::vector<int> rows;
    for (const TKitToolBar* bar : form.Bars) {
        rows.push_back(bar->RowIndex());
        EXPECT_TRUE(form.Dock().rect().contains(bar->geometry()));
        EXPECT_EQ(Shown(*bar), "abcde");
    }
    EXPECT_THAT(rows, testing::ElementsAre(1, 0, 2, 3));
}

TEST(StoredLayout, AMissingNumberIsPassedOver)
{
    const TempFolder folder;
    const std::string file = folder.Path() / "bars.ini";
    WriteTopSection(file, {{"ToolBarCount", "2147483647"},
                           {"RowCount", "2"},
                           {"Name2", "Four"},
                           {"Four.Row", "0"},
                           {"Name7", "One"},
                           {"One.Row", "1"}});
    const StoredForm form(plIniFile, file);
    std::vector<int> rows;
    for (const TKitToolBar* bar : form.Bars)
        rows.push_back(bar->RowIndex());
    EXPECT_THAT(rows, testing::ElementsAre(1, 2, 3, 0));
}

} // namespace
} // namespace pelmora::test
