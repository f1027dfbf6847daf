#include "storage/classMVSafeStringList.h"
#include "storage/classMVSettingsStorageIni.h"
#include "storage/classMVSettingsStorageWin.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace test;
using namespace std::string_view_literals;
using testing::ElementsAre;

template <typename Store>
class EitherStore : public testing::Test {
protected:
    TempHome home;
    Store store;
};

using Stores = testing::Types<TMVSettingsStorageWin, TMVSettingsStorageIni>;
TYPED_TEST_SUITE(EitherStore, Stores, );

TYPED_TEST(EitherStore, ReadsBackCharactersFloatsAndColours)
{
    auto& store = this->store;
    store.WriteChar("s", "Char", '\xE9');
    store.WriteInteger("s", "wide", 256);
    store.WriteFloat("s", "float", -0.25);
    store.WriteColor("s", {1, 2, 3, true});
    store.WriteColorValue("s", "unset", {});
    store.WriteInteger("s", "system", 0x1000000);

    char character = 0;
    double number = 0;
    int integer = 0;
    TMVColor color;
    EXPECT_TRUE(store.ReadChar("s", "char", character) && character == '\xE9');
    EXPECT_TRUE(store.ReadChar("s", "wide", character) && character == ' ');
    EXPECT_TRUE(store.ReadFloat("s", "float", number) && number == -0.25);
    EXPECT_TRUE(store.ReadInteger("s", "color", integer) && integer == 0x030201);
    EXPECT_FALSE(store.ValueExistsInOpenSection("unset") || store.ValueExists("s", "unset"));
    EXPECT_FALSE(store.ReadColorValue("s", "system", color) || color.Assigned);
    EXPECT_TRUE(store.ReadColor("s", color) && color == (TMVColor{1, 2, 3, true}));

    EXPECT_FALSE(store.ReadInteger("other", "color", integer));
    EXPECT_EQ(integer, 0x030201);
    EXPECT_FALSE(store.SectionExists("other"));
}

TYPED_TEST(EitherStore, AShorterListReplacesALongerOne)
{
    std::vector<std::string> list = {"x", "y", "z"};
    this->store.WriteList("s", list);
    this->store.WriteList("s", {"A", "B"});
    ASSERT_TRUE(this->store.ReadList("s", list));
    EXPECT_THAT(list, ElementsAre("A", "B"));
    list = {"x"};
    ASSERT_TRUE(this->store.ReadListFixed("s", list));
    EXPECT_THAT(list, ElementsAre("A"));
}

TYPED_TEST(EitherStore, AnIncompleteFontIsNotValid)
{
    TMVSettingsStorageFont font{{true}, "Courier"};
    this->store.WriteFont("s", font);
    this->store.DeleteValue("s", "font_charset");
    EXPECT_TRUE(this->store.ReadFont("s", font));
    EXPECT_FALSE(font.Valid);
    EXPECT_EQ(font.Name, "courier");
}

TYPED_TEST(EitherStore, AMaximizedWindowDropsItsPosition)
{
    TMVSettingsStorageForm form{{true}, 111};
    this->store.WriteForm("s", form);
    form.Maximized = true;
    this->store.WriteForm("s", form);

    form = {};
    this->store.ReadForm("s", form);
    EXPECT_TRUE(form.Valid && form.Maximized);
    EXPECT_EQ(form.Left, 20);
}

TEST(RegistryStore, ConvertsOnlyBetweenTextAndPositiveIntegers)
{
    const TempHome home;
    TMVSettingsStorageWin store;
    store.RootPath = "\\r";
    store.WriteString("print", "good", "12");
    store.WriteString("print", "negative", "-5");
    store.WriteInteger("print", "number", -3);
    store.Flush();
    EXPECT_TRUE(TRegistry().Find("r\\print", "good"));

    int integer = 0;
    bool flag = false;
    double number = 0;
    std::string text;
    EXPECT_TRUE(store.ReadInteger("\\print", "good", integer));
    EXPECT_FALSE(store.ReadInteger("print", "negative", integer));
    EXPECT_EQ(integer, 12);
    EXPECT_FALSE(store.ReadBool("print", "good", flag) || store.ReadFloat("print", "number", number));
    EXPECT_TRUE(store.ReadString("print", "number", true, text) && text == "-3");
}

class IniStore : public testing::Test {
protected:
    IniStore() { store.InitType = "mine"; }

    bool Load(std::string_view text)
    {
        WriteBytes(folder / "a.ini", text);
        return store.LoadFromFile(folder / "a.ini");
    }

    TempFolder folder;
    TMVSettingsStorageIni store;
};

TEST_F(IniStore, WritesItsHeaderAndKeepsTheOrderOfKeys)
{
    store.RootPath = "\\r";
    store.WriteInteger("\\print", "Size", 4);
    store.WriteString("\\print", "name", "A=b");
    store.WriteInteger("\\PRINT ", "size", 5);
    store.SaveToFile(folder / "a.ini");
    EXPECT_EQ(ReadBytes(folder / "a.ini"),
              "[mvsystem]\r\ninitype=mine\r\nappkey=\\r\r\n\r\n[\\print]\r\nsize=5\r\nname=A=b\r\n\r\n");
}

TEST_F(IniStore, TakesNothingFromAFileOfAnotherKind)
{
    for (const char* text :
         {"[s]\n[mvsystem]\ninitype=mine\n", "[mvsystem]\ninitype=other\n[s]\n", "[", ""}) {
        EXPECT_FALSE(Load(text)) << text;
        EXPECT_FALSE(store.SectionExists("s")) << text;
    }
}

TEST_F(IniStore, ReadsAHandEditedFile)
{
    ASSERT_TRUE(
        Load("junk\n[ MVSystem ]\n IniType= Mine \n[s]\nold=1\n[S]\ni000=a\nnote\nI002=b\n\nlate=1\n["));
    std::vector<std::string> list;
    store.ReadList("s", list);
    EXPECT_THAT(list, ElementsAre("a", "b"));
    store.ReadListFixed("s", list);
    EXPECT_THAT(list, ElementsAre("a", ""));
    for (const char* key : {"old", "late"}) {
        int value = 9;
        EXPECT_FALSE(store.ReadInteger("s", key, value));
        EXPECT_EQ(value, 0);
    }
    EXPECT_THAT(TMVSafeStringList("\0a=b\ac\0\r\n\r\n\td"sv), ElementsAre("a=b", "c", "", "\td"));
}

} // namespace
} // namespace pelmora
