#include "platform/system/Registry.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/IniFiles.h"
#include "support/DiskFault.h"
#include "support/HeldReplace.h"
#include "support/TempFolder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace pelmora {
namespace {

using namespace test;

class Registry : public testing::Test {
protected:
    TempHome home;
};

TEST_F(Registry, KeepsTypedValuesUnderNamesWithoutCase)
{
    const TRegistry::TValue values[] = {"12", 12, TRegistry::TBytes{0, '\n', 0xFF, ' '}, ""};
    for (const TRegistry::TValue& value : values) {
        TRegistry().Write("\\Soft\\Ware", "Name", value);
        const TRegistry registry;
        ASSERT_TRUE(registry.Find("soft\\WARE\\", "NAME"));
        EXPECT_EQ(*registry.Find("soft\\WARE\\", "NAME"), value);
    }
}

TEST_F(Registry, DeletesAKeyWithItsChildrenButNotItsNamesakes)
{
    TRegistry registry;
    for (const char* key : {"a\\b\\c", "a\\b c", "a\\bc"})
        registry.CreateKey(key);
    EXPECT_TRUE(registry.DeleteKey("a\\b"));
    EXPECT_FALSE(registry.DeleteKey("a\\b"));
    registry.Flush();
    EXPECT_FALSE(TRegistry().KeyExists("a\\b\\c"));
    EXPECT_TRUE(TRegistry().KeyExists("a\\b c") && TRegistry().KeyExists("a\\bc") &&
                TRegistry().KeyExists("a"));
}

TEST_F(Registry, TwoWritersKeepEachOthersValuesAndAFailedOneChangesNothing)
{
    TRegistry first;
    TRegistry second;
    first.Write("k", "first", 1);
    second.Write("k", "second", 2);
    first.Flush();
    second.Flush();
    {
        const DiskFault fault(1);
        first.DeleteKey("k");
        EXPECT_THROW(first.Flush(), Exception);
    }
    EXPECT_TRUE(TRegistry().Find("k", "first") && TRegistry().Find("k", "second"));
}

TEST_F(Registry, AWriterThatComesBetweenTheReadAndTheReplaceKeepsItsValues)
{
    namespace fs = std::filesystem;
    const fs::path file = TRegistry::FileName();
    TRegistry first;
    first.Write("k", "first", 1);
    first.Flush();
    fs::rename(file, file.parent_path() / "theirs");

    // The first writer's replace is about to put the file in place while the second writes.
    HeldReplace firstReplace(file);
    TRegistry second;
    second.Write("k", "second", 2);
    std::atomic<bool> done = false;
    std::thread flush([&] {
        second.Flush();
        done = true;
    });
    firstReplace.AwaitWriting(done);
    fs::rename(file.parent_path() / "theirs", file);
    firstReplace.Release();
    flush.join();

    EXPECT_TRUE(TRegistry().Find("k", "first") && TRegistry().Find("k", "second"));
}

TEST_F(Registry, BothLayoutStoresReturnAnyTextAsItWasWritten)
{
    const std::string awkward = " [a]=%41%\r\n;\"b\" ";
    for (const bool inRegistry : {true, false}) {
        SCOPED_TRACE(inRegistry);
        auto store = OpenIniStore(inRegistry, "layout");
        store->WriteString("Bar" + awkward, awkward, awkward);
        store->WriteInteger("Bar", "Left", 1);
        store->WriteInteger("Gone", "Left", 2);
        store->WriteInteger("bar", "LEFT", -7);
        store->WriteString("Bar", "Top", "high");
        store->EraseSection("gone");
        store.reset();

        store = OpenIniStore(inRegistry, "layout");
        EXPECT_EQ(store->ReadString("Bar" + awkward, awkward, ""), awkward);
        EXPECT_EQ(store->ReadInteger("BAR", "left", 0), -7);
        EXPECT_EQ(store->ReadInteger("Bar", "Top", 5), 5);
        EXPECT_EQ(store->ReadString("Gone", "Left", "none"), "none");
    }
}

TEST_F(Registry, AnIniFileKeepsTheLinesOfOthers)
{
    WriteBytes(home / "a.ini", "; note\n[One]\n a = 50% \n;b=2\n\n[Two]\nb=3\n");
    TIniFile file(home / "a.ini");
    EXPECT_EQ(file.ReadString("one", "a", ""), "50%");
    EXPECT_FALSE(file.ReadBool("one", "b", false));
    file.WriteBool("one", "b", true);
    file.UpdateFile();
    EXPECT_EQ(ReadBytes(home / "a.ini"),
              "; note\r\n[One]\r\n a = 50% \r\n;b=2\r\nb=1\r\n\r\n[Two]\r\nb=3\r\n");
}

} // namespace
} // namespace pelmora
