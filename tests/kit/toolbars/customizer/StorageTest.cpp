#include "Program.h"
#include "support/TempFolder.h"

#include "platform/system/IniFiles.h"

namespace pelmora::test {
namespace {

using Entries = std::initializer_list<std::pair<const char*, const char*>>;

class StoredLayout : public testing::Test {
protected:
    Program::TSetup Setup() const { return {.Store = (folder_ / "bars.ini").string()}; }

    /// The customized section as the user's layout would have it.
    void Write(const Entries& entries) const
    {
        TIniFile store(folder_ / "bars.ini");
        for (const auto& [key, value] : entries)
            store.WriteString("Custom", key, value);
        store.UpdateFile();
    }

    std::string Read(const char* section, const char* key) const
    {
        return TIniFile(folder_ / "bars.ini").ReadString(section, key, "(none)");
    }

    const TempFolder folder_;
};

TEST_F(StoredLayout, ARearrangedToolBarSurvivesARestart)
{
    {
        Program program(Setup());
        Customize(program, [](TCustomizerForm& dialog) {
            ItemList(dialog).setCurrentRow(2);
            Press(dialog, "TopButton");
            ItemList(dialog).setCurrentRow(4);
            Press(dialog, "DeleteButton");
            CommandList(dialog).setCurrentRow(1);
            Press(dialog, "AddButton");
            Find<QLineEdit>(dialog, "EdtCaption").setText(u"Mine"_qs);
            Find<QComboBox>(dialog, "CmBxGlphPos").setCurrentIndex(gpTop);
        });
        EXPECT_EQ(program.Items(), "cab|[KitToolBarButton1]");
        EXPECT_EQ(program.bar->Caption(), u"Mine"_qs);
        ASSERT_EQ(program.customizer->RemovedItems().size(), 1);
        EXPECT_EQ(program.customizer->RemovedItems()[0]->objectName(), u"d"_qs);
    }
    Program program(Setup());
    EXPECT_EQ(program.Items(), "cab|[KitToolBarButton1]");
    EXPECT_EQ(program.bar->Caption(), u"Mine"_qs);
    EXPECT_EQ(program.Button(0).GlyphPosition(), gpTop);
    auto& added = program.Button(4);
    EXPECT_EQ(added.Caption(), u"Mail"_qs);
    EXPECT_EQ(added.ImageIndex(), 1);
    added.Click();
    EXPECT_THAT(program.used, testing::ElementsAre("Mail"));
}

TEST_F(StoredLayout, AButtonMadeFromACommandStillWorksAfterASecondOk)
{
    {
        Program program(Setup());
        Customize(program, [](TCustomizerForm& dialog) {
            CommandList(dialog).setCurrentRow(2);
            Press(dialog, "AddButton");
        });
    }
    {
        Program program(Setup());
        Customize(program, [](TCustomizerForm& dialog) {
            ItemList(dialog).setCurrentRow(0);
            Press(dialog, "BottomButton");
        });
        EXPECT_EQ(program.Items(), "[KitToolBarButton1]bc|da");
    }
    Program program(Setup());
    program.Button(0).Click();
    EXPECT_THAT(program.used, testing::ElementsAre("Dial"));
}

TEST_F(StoredLayout, AddedItemsGetNamesOfTheirOwn)
{
    {
        Program program(Setup());
        Customize(program, [](TCustomizerForm& dialog) {
            ItemList(dialog).setCurrentRow(4);
            for (int i = 0; i < 2; ++i) {
                Press(dialog, "SeparatorButton");
                CommandList(dialog).setCurrentRow(0);
                Press(dialog, "AddButton");
            }
        });
        EXPECT_EQ(program.Items(), "abc|d|[KitToolBarButton1]|[KitToolBarButton2]");
    }
    Program program(Setup());
    EXPECT_EQ(program.Items(), "abc|d|[KitToolBarButton1]|[KitToolBarButton2]");
    std::set<QString> names;
    for (const QWidget* control : program.bar->Items().All())
        names.insert(control->objectName().toLower());
    EXPECT_EQ(names.size(), 9u);
    for (const int index : {6, 8}) {
        EXPECT_EQ(program.Button(index).Caption(), u"Print"_qs);
        program.Button(index).Click();
    }
    EXPECT_THAT(program.used, testing::ElementsAre("Print", "Print"));
}

TEST_F(StoredLayout, AnItemThatGoesWhileTheDialogIsOpenIsNotStored)
{
    Program program(Setup());
    Customize(program, [&](TCustomizerForm& dialog) {
        delete program.bar->GetItem(1);
        ItemList(dialog).setCurrentRow(0);
        Press(dialog, "BottomButton");
    });
    EXPECT_EQ(Read("Custom", "ToolBarItemCount"), "4");
    EXPECT_EQ(program.Items(), "c|da");
}

TEST_F(StoredLayout, ResetBringsBackTheDesignAndFreesWhatWasAdded)
{
    Program program(Setup());
    program.bar->SetCaption(u"Design"_qs);
    Customize(program, [](TCustomizerForm& dialog) {
        ItemList(dialog).setCurrentRow(0);
        Press(dialog, "DeleteButton");
        Press(dialog, "DeleteButton");
        CommandList(dialog).setCurrentRow(0);
        Press(dialog, "AddButton");
        Find<QLineEdit>(dialog, "EdtCaption").setText(u"Mine"_qs);
        Find<QCheckBox>(dialog, "ChkLargeIcon").setChecked(true);
    });
    ASSERT_EQ(program.Items(), "c[KitToolBarButton1]|d");
    EXPECT_EQ(program.bar->Images(), program.largeImages);
    const QPointer added = program.bar->GetItem(1);
    program.Button(0).hide();

    Customize(
        program, [](TCustomizerForm&) {}, "Reset");
    EXPECT_EQ(program.Items(), "abc|d");
    EXPECT_TRUE(program.Button(2).Visible());
    EXPECT_TRUE(program.customizer->RemovedItems().isEmpty());
    EXPECT_FALSE(added);
    EXPECT_EQ(program.bar->Images(), program.images);
    EXPECT_EQ(Read("Custom", "ToolBarItemCount"), "(none)");
    EXPECT_EQ(Program(Setup()).Items(), "abc|d");
}

TEST_F(StoredLayout, AStoredCountGivesOnlyWhatItSays)
{
    const struct {
        const char* Name;
        Entries Stored;
        std::string Items;
        int Removed;
    } cases[] = {
        {"no layout", {}, "abc|d", 0},
        {"an empty one", {{"ToolBarItemCount", "0"}}, "", 5},
        {"fewer items",
         {{"ToolBarItemCount", "2"},
          {"Name0", "d"},
          {"Name0.ClassName", "KITTOOLBARBUTTON"},
          {"Name1", "B"},
          {"Name1.ClassName", "KitToolBarButton"}},
         "db",
         3},
        {"a count beyond the entries",
         {{"ToolBarItemCount", "2147483647"}, {"Name0", "c"}, {"Name0.ClassName", "KITTOOLBARBUTTON"}},
         "c",
         4},
        {"an entry without a class, which is passed over",
         {{"ToolBarItemCount", "3"},
          {"Name0", "c"},
          {"Name0.ClassName", "KITTOOLBARBUTTON"},
          {"Name1", "a"},
          {"Name2", "b"},
          {"Name2.ClassName", "KITTOOLBARBUTTON"}},
         "cb",
         3},
        {"missing numbers, which are passed over",
         {{"ToolBarItemCount", "2147483647"},
          {"Name1", "c"},
          {"Name1.ClassName", "KITTOOLBARBUTTON"},
          {"Name4", "a"},
          {"Name4.ClassName", "KITTOOLBARBUTTON"},
          {"Name04", "b"},
          {"Name04.ClassName", "KITTOOLBARBUTTON"}},
         "ca",
         3},
        {"names that match nothing, and no class",
         {{"ToolBarItemCount", "3"},
          {"Name0", ""},
          {"Name0.ClassName", "QLabel"},
          {"Name1", "a"},
          {"Name1.ClassName", "-1"},
          {"Name2", "x"},
          {"Name2.ClassName", "KITTOOLBARSEPARATOR"}},
         "a|",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(folder_ / "bars.ini");
        Write(c.Stored);
        const Program program(Setup());
        EXPECT_EQ(program.Items(), c.Items);
        EXPECT_EQ(program.customizer->RemovedItems().size(), c.Removed);
    }
}

TEST_F(StoredLayout, StoredPropertiesApplyAsTheOptionsAllow)
{
    Write({{"ToolBarItemCount", "3"},
           {"GlyphPosition", "2"},
           {"ATBCaption", "Stored"},
           {"Name0", "a"},
           {"Name0.ClassName", "KITTOOLBARBUTTON"},
           {"Name0.Caption", "Alpha"},
           {"Name0.Hint", "First"},
           {"Name0.ShowCaption", "2"},
           {"Name0.Visible", "0"},
           {"Name0.ImageIndex", "1"},
           {"Name1", "New"},
           {"Name1.ClassName", "KITTOOLBARBUTTON"},
           {"Name1.CommandID", "3"},
           {"Name1.ShowCaption", "1"},
           {"Name2", "b"},
           {"Name2.ClassName", "KITTOOLBARBUTTON"}});
    {
        const Program program(Setup());
        EXPECT_EQ(program.Items(), "a[New]b");
        const auto& a = program.Button(0);
        EXPECT_EQ(a.Caption(), u"Alpha"_qs);
        EXPECT_EQ(a.toolTip(), u"First"_qs);
        EXPECT_FALSE(a.ShowCaption());
        EXPECT_FALSE(a.Visible());
        EXPECT_EQ(a.ImageIndex(), 1);
        EXPECT_EQ(a.GlyphPosition(), gpRight);
        EXPECT_EQ(program.bar->Caption(), u"Stored"_qs);
        auto& made = program.Button(1);
        EXPECT_TRUE(made.ShowCaption());
        EXPECT_EQ(made.Action(), nullptr);
        made.Click();
        EXPECT_TRUE(program.used.empty());
    }
    auto setup = Setup();
    setup.BeforeLoad = [](Program& program) {
        program.customizer->ItemOptions = {false, false, false, false, false};
        program.customizer->ToolBarOptions = {false, false, false};
    };
    const Program program(setup);
    EXPECT_EQ(program.Items(), "a[New]b");
    EXPECT_EQ(program.Button(0).Caption(), u"a"_qs);
    EXPECT_TRUE(program.Button(0).Visible());
    EXPECT_EQ(program.Button(0).GlyphPosition(), gpLeft);
    EXPECT_EQ(program.bar->Caption(), QString());
}

TEST_F(StoredLayout, ANonsenseGlyphPositionLeavesTheButtonsAtTheLeft)
{
    Write({{"GlyphPosition", "77"}});
    const Program program(Setup());
    EXPECT_EQ(program.Button(0).GlyphPosition(), gpLeft);
}

TEST_F(StoredLayout, WithoutSavingNothingIsReadOrWritten)
{
    Write({{"ToolBarItemCount", "0"}});
    const std::string before = ReadBytes(folder_ / "bars.ini");
    auto setup = Setup();
    setup.Saving = false;
    Program program(setup);
    EXPECT_EQ(program.Items(), "abc|d");
    Customize(program, [](TCustomizerForm& dialog) {
        ItemList(dialog).setCurrentRow(0);
        Press(dialog, "DeleteButton");
    });
    EXPECT_EQ(program.Items(), "abc|d");
    Customize(
        program, [](TCustomizerForm&) {}, "Reset");
    EXPECT_EQ(ReadBytes(folder_ / "bars.ini"), before);
}

TEST_F(StoredLayout, TheDesignSectionRecordsTheToolBarAsLoaded)
{
    auto setup = Setup();
    setup.Design = "a|b";
    setup.BeforeLoad = [](Program& program) {
        program.bar->SetCaption(u"Tools"_qs);
        program.Button(2).SetGlyphPosition(gpBottom);
        program.Button(0).SetGlyphPosition(gpTop);
        program.Button(2).setToolTip(u"Second"_qs);
    };
    const Program program(setup);
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ATBCaption", "Tools"},
             {"GlyphPosition", "1"},
             {"LargeIcon", "0"},
             {"ToolBarItemCount", "3"},
             {"Name0", "a"},
             {"Name0.ClassName", "KITTOOLBARBUTTON"},
             {"Name0.ImageIndex", "0"},
             {"Name1", "KitToolBarSeparator1"},
             {"Name1.ClassName", "KITTOOLBARSEPARATOR"},
             {"Name1.Visible", "(none)"},
             {"Name2.Hint", "Second"},
             {"Name2.ForceImageIndex", "(none)"}})
        EXPECT_EQ(Read("CustomOrg", key), value) << key;
}

} // namespace
} // namespace pelmora::test
