#include "services/classMVURL.h"

#include "platform/system/Exception.h"
#include "services/ZTFileAndShellUtil.h"
#include "support/FakeOpener.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

using namespace test;
using testing::ElementsAre;

auto Fails(const std::string& message)
{
    return testing::ThrowsMessage<Exception>(message);
}

TEST(Links, AreToldFromPlainText)
{
    const struct {
        const char* text;
        bool isLink;
        const char* target;
    } cases[] = {{" abc.org ", false, "abc.org"}, {"abc:// x", true, "x"}, {"ab://x", false, "x"},
                 {" MailTo:a@b", true, "a@b"},    {"#top", true, "top"},   {"ecmd:x", true, "x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ValueOpener->IsLink(c.text), c.isLink) << c.text;
        EXPECT_EQ(TMVURL::LinkTarget(c.text), c.target);
    }
}

TEST(Links, GoToTheOpenerOrStartAProgram)
{
    FakeOpener opener;
    const TempFolder folder;
    WriteBytes(folder / "My notes.txt", "");

    LinkOpener->OpenLink(" callto://+31 20 ");
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", "callto://+31 20"));
    LinkOpener->OpenLink("FILE://" + (folder / "My notes.txt").string());
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", folder / "My notes.txt"));
    TMVURL::ShellOpenFile((folder / "My notes.txt").string(), svExplore);
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", folder / ""));
    TMVURL::ShellOpenFile((folder / "").string(), 99);
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", folder.Path()));
}

TEST(Links, StartAProgramOnlyWhenTheUserAgrees)
{
    FakeOpener opener;
    const std::string tool = opener.AddProgram("tool");
    std::vector<std::pair<std::string, std::string>> asked;
    bool agree = false;
    TMVURL::ConfirmRun = [&](const std::string& program, const std::string& params) {
        asked.emplace_back(program, params);
        return agree;
    };
    LinkOpener->OpenLink("file://" + tool + "?no");
    LinkOpener->OpenLink(tool);
    agree = true;
    LinkOpener->OpenLink("file://" + tool + "?x y?");
    EXPECT_THAT(opener.NextCall(), ElementsAre("tool", "x", "y?"));
    LinkOpener->OpenLink(tool);
    EXPECT_THAT(opener.NextCall(), ElementsAre("tool"));
    EXPECT_THAT(asked, ElementsAre(std::pair(tool, "no"), std::pair(tool, ""), std::pair(tool, "x y?"),
                                   std::pair(tool, "")));

    // Without anyone to ask, no program starts; a verb that does not run it asks nothing.
    TMVURL::ConfirmRun = nullptr;
    LinkOpener->OpenLink("file://" + tool + "?x");
    TMVURL::ShellOpenFile(tool, svExplore);
    EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", std::filesystem::path(tool).parent_path() / ""));
    EXPECT_EQ(asked.size(), 4u);
}

TEST(Links, FailuresAreExplained)
{
    const TempFolder folder;
    const ScopedEnvironment noOpener("PATH", folder.Path().string());
    const ScopedEnvironment noServices("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder / "none").string());
    const std::string file = folder / "a.txt";

    EXPECT_THAT([] { LinkOpener->OpenLink("phone://1"); }, Fails("Phone hyperlinks are not supported"));
    EXPECT_THAT([&] { LinkOpener->OpenLink("file://" + file); },
                Fails("File or directory does NOT exist:  " + file));
    EXPECT_EQ(TMVURL::RunAndGetProcess(file), 0);
    std::string error;
    EXPECT_FALSE(ShellExecuteOrExplain(file, "", error, nullptr, "open", ""));
    EXPECT_EQ(error, "File not found: \r" + file);

    EXPECT_EQ(ShellErrorText(99, file, "open"),
              "An unspecified system error occurred while trying to access the file:\r" + file);

    WriteBytes(file, "");
    for (const auto& [verb, name] :
         {std::pair(svOpen, "open"), {svProperties, "properties"}, {svOpenWith, "openwith"}}) {
        EXPECT_THAT([&] { TMVURL::ShellOpenFile(file, verb); },
                    Fails("No valid file association found for operation: " + std::string(name) +
                          "\ron file: " + file));
    }
}

TEST(Links, ThatTheOpenerRefusesAreToldInTheSameWordsWhateverTheirKind)
{
    FakeOpener opener(3);
    const TempFolder folder;
    const std::string file = folder / "a.txt";
    WriteBytes(file, "");
    for (const auto& [link, told] :
         {std::pair<std::string, std::string>{" MailTo:ada@example.org", "MailTo:ada@example.org"},
          {"http://example.org", "http://example.org"},
          {"ftp://example.org/x", "ftp://example.org/x"},
          {"news://example.org/x", "news://example.org/x"},
          {"callto://+31 20", "callto://+31 20"},
          {"file://" + file, file}}) {
        EXPECT_THAT([&] { LinkOpener->OpenLink(link); },
                    Fails("No valid file association found for operation: open\ron file: " + told));
        EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", told));
    }
}

TEST(FileNames, AreNumberedBeforeTheirOwnExtension)
{
    EXPECT_EQ(NumberedFileName("/b/home.a.dat", 2), "/b/home.a.002.dat");
    EXPECT_EQ(NumberedFileName("/my.books/book", 7), "/my.books/book.007");
    EXPECT_EQ(WithTrailingBackslash(" /x "), "/x/");
    EXPECT_EQ(WithTrailingBackslash(" "), "");
    EXPECT_EQ(WithoutTrailingBackslash("/"), "/");
}

TEST(FileNames, AttributesFollowNameAndMode)
{
    const TempFolder folder;
    const std::string file = folder / ".book";
    bool archive = true, hidden = true, system = true, readOnly = true;
    EXPECT_FALSE(GetFileAttributeFlags(file, archive, hidden, system, readOnly));
    EXPECT_FALSE(archive || hidden || system || readOnly);

    WriteBytes(file, "");
    EXPECT_FALSE(IsReadOnlyFile(file));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_TRUE(GetFileAttributeFlags(file, archive, hidden, system, readOnly));
    EXPECT_TRUE(hidden && readOnly && !system);
}

} // namespace
} // namespace pelmora
