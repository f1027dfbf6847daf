#include "SampleBook.h"

#include "platform/system/Text.h"

namespace pelmora::test {

using testing::ElementsAre;

using BookFormat = SampleBook;

namespace {

const std::string kWholeBook = JoinLines(SplitLines(R"(%begin addressbook%
%fileversion%1.2
%imemode%6
%ayr%000000FF
%filetitle% My friends
%countlistatt%2

%begin list categories%

%begin category%
%name%work
%caption% At work
%visible%false
%selective%false
%fixed%true
%end category%

%end list categories%


%begin list attributes%

%begin attribute%
%name%notes
%type%text
%visible%true
%printable%false
%printsep%3
%lines%4
%caption% Notes
%end attribute%

%end list attributes%


%begin list entities%

%begin entity%
%category%Work

%ba%
%name%notes
%value%  indented
%value%
%value%last
%ea%


%ba%
%name%undefined
%value%kept
%ea%

%end entity%

%end list entities%

%end addressbook%
)"));

} // namespace

TEST_F(BookFormat, ABookIsReadAndWrittenBackByteForByte)
{
    LoadBytes(kWholeBook);
    EXPECT_EQ(book.Caption(), " My friends (book.dat)");
    EXPECT_EQ(book.Password.Hash, 255);
    EXPECT_TRUE(Categories->GetItems(0).Fixed);
    EXPECT_EQ(Attributes->GetItems(0).Lines, 4);
    TEntity& item = book.Entities.GetItems(0);
    EXPECT_THAT(item.GetInstance(0).Lines(), ElementsAre("  indented", "", "last"));
    EXPECT_EQ(item.GetInstance(1).Caption(), "undefined");

    item.FindOrCreateInstance("empty");
    EXPECT_EQ(BookText(), kWholeBook);
    EXPECT_EQ(book.Entities.TextSize(),
              kWholeBook.find(kEndBook) - kWholeBook.find("\r\n%begin list entities%"));
}

TEST_F(BookFormat, ClearingGivesTheEmptyBookButKeepsTheInputMode)
{
    LoadBytes(kWholeBook);
    book.Clear();
    EXPECT_THAT(SplitLines(BookText()),
                ElementsAre("%begin addressbook%", "%fileversion%[unknown]", "%imemode%6",
                            "%filetitle%[untitled]", "%countlistatt%1", "", "%begin list categories%",
                            "%end list categories%", "", "", "%begin list attributes%",
                            "%end list attributes%", "", "", "%begin list entities%", "%end list entities%",
                            "", "%end addressbook%"));
}

TEST_F(BookFormat, TagsInTheUsersTextAreOnlyText)
{
    const char* const text = "%name% %fileversion% %ayr%x %ea% %ID%";
    book.FileTitle = text;
    Categories->GetItems(0).Caption = text;
    Attributes->GetItems(0).Caption = "%ayr%";
    AddItem({{"last", text}, {"first", "%ea%\n%end entity%"}});
    const std::string saved = BookText();

    LoadBytes(saved);
    EXPECT_EQ(BookText(), saved);
    std::string hash = "stale";
    EXPECT_FALSE(book.ReadPasswordHash(path, hash));
    EXPECT_EQ(hash, "");
}

TEST_F(BookFormat, OddLinesAreReadLeniently)
{
    LoadBytes("%FILETITLE%first\n%countlistatt%x\n%imemode%260\nnoise\n"
              "%begin list attributes%\n%begin attribute%\n%type% URL\n%lines%abc\n%printsep%x\n"
              "%caption%see %name%\n%end attribute%\n%end list attributes%\n"
              "%begin list entities%\n%begin entity%\n%category%stray\n%ID%7\n%end entity%\n"
              "%end list entities%\n%other%%filetitle%\n%end addressbook%\n%filetitle%too late\n");
    EXPECT_EQ(book.FileTitle, "%filetitle%");
    EXPECT_EQ(book.CountListAtt, 1);
    EXPECT_EQ(book.ImeMode, 4);
    const TAttribute& attribute = Attributes->GetItems(0);
    EXPECT_EQ(std::tie(attribute.Name, attribute.Type, attribute.Lines, attribute.PrintSep),
              std::tuple("%caption%see", "url", 1, 0));
    EXPECT_EQ(book.Entities.GetItems(0).ID, "7");
    EXPECT_EQ(book.Entities.GetItems(0).CategoryCount(), 0);
}

TEST_F(BookFormat, ATruncatedBookLoadsAsFarAsItGoesAndHasTheSearchResults)
{
    const std::size_t firstValueRead = kWholeBook.find("%value%\r\n");
    for (std::size_t size = kBeginBook.size(); size <= kWholeBook.size(); ++size) {
        LoadBytes(kWholeBook.substr(0, size));
        ASSERT_EQ(&Categories->SearchResults(), &Categories->GetItems(Categories->Count() - 1));
        if (size > firstValueRead) {
            ASSERT_THAT(Names(book.Entities), ElementsAre("indented")) << size;
        }
    }
    LoadBytes("");
    ASSERT_EQ(Categories->Count(), 1);
    const TCategory& results = Categories->GetItems(0);
    EXPECT_EQ(std::tie(results.Name, results.Caption, results.Visible, results.Fixed, results.Selective),
              std::tuple("searchresults", "Search results", true, true, false));
}

} // namespace pelmora::test
