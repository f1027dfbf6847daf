#include "platform/system/Shell.h"

#include "platform/system/Process.h"
#include "support/FakeOpener.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;

class Shell : public testing::Test {
protected:
    TShellCode Execute(const std::string& target, const std::string& verb = "")
    {
        return ShellExecute(target, {.Verb = verb, .Folder = folder.Path(), .Patience = 20s}).Code;
    }

    fs::path NewFile(std::string_view name, std::string_view bytes = "")
    {
        WriteBytes(folder / name, bytes);
        fs::permissions(folder / name, fs::perms::owner_all);
        return folder / name;
    }

    TempFolder folder;
    FakeOpener opener;
};

TEST_F(Shell, ATargetIsOneArgumentAndNeverAnOption)
{
    const std::string link = "http://x/?a=$(lp);`lp` 'b' \"c\" | lp";
    EXPECT_EQ(Execute(link), seStarted);
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", link));

    for (const char* missing : {"--help", "-x://y", "lp", ":", ""})
        EXPECT_EQ(Execute(missing), seFileNotFound) << missing;

    NewFile("--help");
    EXPECT_EQ(Execute("--help", "print"), seStarted);
    EXPECT_THAT(opener.NextCall(), ElementsAre("lp", folder / "--help"));
}

TEST_F(Shell, RunsProgramsButOpensDocumentsThatAreMarkedExecutable)
{
    const fs::path document = NewFile("notes.txt", "lp\n");
    EXPECT_EQ(Execute(document), seStarted);
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", document));

    const fs::path program = opener.AddProgram("tool", 7);
    EXPECT_EQ(Execute(program, "edit"), seNoAssociation);
    const TShellResult result = ShellExecute(program, {.Parameters = R"( a  "b c"d "" $HOME;*)"});
    ASSERT_EQ(result.Code, seStarted);
    EXPECT_EQ(WaitForExit(result.Process, 20s), 7);
    EXPECT_THAT(opener.NextCall(), ElementsAre("tool", "a", "b cd", "", "$HOME;*"));
}

TEST_F(Shell, TellsWhyNothingStarted)
{
    const fs::path document = NewFile("a.txt");
    EXPECT_EQ(Execute(NewFile("broken", "\177ELF\nlp\n")), seBadFormat);
    EXPECT_EQ(Execute(document / "below"), sePathNotFound);
    EXPECT_EQ(Execute(document, "dance"), seNoAssociation);

    const fs::path refusing = opener.AddProgram("xdg-open", 3);
    EXPECT_EQ(Execute(document), seNoAssociation);
    fs::remove(refusing);
    EXPECT_EQ(Execute(document), seNoAssociation);
}

} // namespace
} // namespace pelmora
