#include "SampleBook.h"

#include "model/Markup.h"

namespace pelmora::test {

using testing::ElementsAre;

using Values = SampleBook;
using Items = SampleBook;

TEST_F(Values, KeepTheirLinesAndTrimTheirText)
{
    TAttributeInstance value;
    value.SetText(" a\n\rb \r\n");
    EXPECT_THAT(value.Lines(), ElementsAre(" a", "", "b "));
    value.SetText(value.TextView());
    EXPECT_EQ(value.GetText(), "a\r\n\r\nb");

    value.SetText("");
    EXPECT_THAT(value.Lines(), ElementsAre(" "));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(Values, BecomeSafeHtml)
{
    const struct {
        const char* Attribute;
        const char* Text;
        const char* Html;
    } cases[] = {
        {"web", "a.org/?b&c", R"(<a href="http://a.org/?b&amp;c">a.org/?b&amp;c</a>)"},
        {"last", "ftp://\"><b>", R"(<a href="ftp://&quot;&gt;&lt;b&gt;">ftp://&quot;&gt;&lt;b&gt;</a>)"},
        {"web", "mailto:a", R"(<a href="mailto:a">mailto:a</a>)"},
        {"last", "<i>", "&lt;i&gt;"},
        {"undefined", "http://<", "http://&lt;"},
        {"last", " Java\tScript://%0Aalert(1)", "Java\tScript://%0Aalert(1)"},
        {"web", "data:text/html,x", "data:text/html,x"},
        {"web", "vbscript:x", "vbscript:x"},
    };
    for (const auto& [attribute, text, html] : cases)
        EXPECT_EQ(AddItem({{attribute, text}}).GetInstance(0).AsHtml(), html);
}

TEST_F(Values, AreSearchedAsTheyAreShownInEveryAlphabet)
{
    const struct {
        const char* Value;
        const char* Text;
        bool CaseSensitive;
        bool FromStart;
        bool Found;
    } cases[] = {
        {"Smith", "SMI", false, false, true},
        {"Smith", "SMI", true, false, false},
        {"Smith", "mit", false, true, false},
        {"Smith", "mit", false, false, true},
        // Windows-1252, as an old book holds it.
        {"M\xFCller", "Müller", true, true, true},
        {"M\xFCller", "MÜLLER", false, false, true},
        {"M\xFCller", "MÜLLER", true, false, false},
        {"Åström", "ÅSTRÖM", false, true, true},
        {"Åström", "sTRÖ", false, false, true},
        {"ÅSTRÖM", "åström", true, false, false},
        {"Ιωάννης Παπαδόπουλος", "ΠΑΠΑΔΌΠΟΥΛΟΣ", false, false, true},
        {"Сергей Иванов", "иВАНОВ", false, false, true},
        {"Mr \u017Fmith", "SMITH", false, false, true},
        {"Mr \u017Fmith", "smith", true, false, false},
        {"Muller", "Müller", false, false, false},
        {"Müller", "Muller", false, false, false},
        {"Åström", "", false, false, false},
    };
    TAttributeInstance value;
    for (const auto& [text, searched, caseSensitive, fromStart, found] : cases) {
        value.SetText(text);
        EXPECT_EQ(value.Match(searched, caseSensitive, fromStart), found) << text << " / " << searched;
    }
}

TEST(Markup, IsAsciiForAnyBytes)
{
    EXPECT_EQ(EscapeMarkup("é€😀"), "&#233;&#8364;&#128512;");
    EXPECT_EQ(EscapeMarkup("\xE9\x80"), "&#233;&#8364;");
    EXPECT_EQ(EscapeMarkup(std::string_view("\0\r\n\xEF\xBF\xBF", 6)), "&#65533;\r\n&#65533;");
}

TEST_F(Items, AreNamedByTheFirstLinesOfTheirFirstVisibleValues)
{
    AddItem({{"first", "John"}, {"last", " Smith \r\nsecond line"}, {"web", "a.org"}});
    AddItem({{"last", "Smith"}, {"secret", "x"}, {"web", "a.org"}});
    AddItem({{"last", "\r\nsecond line"}, {"web", "a.org"}});
    AddItem({{"secret", "x"}});
    EXPECT_THAT(Names(book.Entities), ElementsAre("Smith", "Smith", "a.org", "<no name>"));
    book.CountListAtt = 2;
    EXPECT_THAT(Names(book.Entities), ElementsAre("Smith , John", "Smith", "a.org", "<no name>"));
    book.CountListAtt = 3;
    EXPECT_EQ(book.Entities.GetItems(1).DisplayName(), "Smith, a.org");
}

TEST_F(Items, AsTextFollowsTheAttributesAndCaptionsWhatHasBeenRead)
{
    TEntity& item = AddItem({{"web", "a.org"}, {"secret", "x"}, {"undefined", "y"}, {"first", "A\nB"}});
    EXPECT_EQ(item.AsText(true), "first: A\r\nB\r\nweb: a.org");
    item.DisplayName();
    EXPECT_EQ(item.AsText(true), "last: \r\nfirst: A\r\nB\r\nweb: a.org");
    EXPECT_EQ(item.AsText(false), "A\r\nB\r\na.org");

    // An empty value keeps its caption when the attributes are put in another order.
    TEntity& other = AddItem({{"first", "C"}});
    other.DisplayName();
    Attributes->Move(3, 0);
    EXPECT_EQ(other.AsText(true), "last: \r\nfirst: C");

    // Many empty values, read by more than one display name, each come once, whether attributes were added
    // in between or not.
    std::string expected = "web: \r\nlast: \r\nfirst: ";
    for (int number = 0; number < 100; ++number) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = attribute.Caption = "extra" + std::to_string(number);
        if (number < 60)
            expected += "\r\n" + attribute.Caption + ": ";
        if (number == 59) {
            const TEntity& blank = AddItem({});
            blank.DisplayName();
            blank.DisplayName();
        }
    }
    const TEntity& blank = book.Entities.GetItems(book.Entities.Count() - 1);
    EXPECT_EQ(blank.AsText(true), expected);
    for (int number = 60; number < 100; ++number)
        expected += "\r\nextra" + std::to_string(number) + ": ";
    blank.DisplayName();
    blank.DisplayName();
    EXPECT_EQ(blank.AsText(true), expected);
}

TEST_F(Items, JoinEachValueAndCaptionAsItsOwnBoxShowsIt)
{
    // An old book holds Windows-1252, a new one UTF-8, and a book that both have edited holds both.
    Attributes->FindByName("first")->Caption = "Pr\xE9nom";
    book.CountListAtt = 2;
    const struct {
        const char* Last;
        const char* First;
        const char* Name;
        const char* Values;
    } cases[] = {
        {"M\xFCller", "Jürgen", "Müller, Jürgen", "Müller\r\nJürgen"},
        {"Jürgen", "M\xFCller", "Jürgen, Müller", "Jürgen\r\nMüller"},
        {"Smith", "John", "Smith, John", "Smith\r\nJohn"},
        {"Åström", "Jürgen", "Åström, Jürgen", "Åström\r\nJürgen"},
        {"M\xFCller", "J\xFCrgen", "Müller, Jürgen", "Müller\r\nJürgen"},
        // The box shows the whole value one way, and so its first line too.
        {"Jürgen\r\nM\xFCller", "Åsa", "JÃ¼rgen, Åsa", "JÃ¼rgen\r\nMüller\r\nÅsa"},
    };
    for (const auto& [last, first, name, values] : cases) {
        const TEntity& item = AddItem({{"last", last}, {"first", first}});
        EXPECT_EQ(item.DisplayName(), name);
        EXPECT_EQ(item.AsText(false), values);
    }
    EXPECT_EQ(book.Entities.GetItems(0).AsText(true), "last: Müller\r\nPrénom: Jürgen");
    // The values themselves stay as they were read.
    EXPECT_THAT(BookText(), testing::HasSubstr("%value%M\xFCller\r\n%ea%"));

    // The window's title joins the book's title and its file's name in the same way.
    book.FileTitle = "Freunde von M\xFCller";
    book.FileName = folder / "Bücher.dat";
    EXPECT_EQ(book.Caption(), "Freunde von Müller (Bücher.dat)");
}

TEST_F(Items, JoinOnlyCategoriesThatTheBookDefines)
{
    TEntity& item = AddItem({});
    Categories->Add().Name = "all";
    for (const char* name : {"all", "", "stray", " Friends ", "friends"})
        item.AddCategory(name);
    EXPECT_THAT(item.Categories(), ElementsAre(" Friends "));
    EXPECT_EQ(item.GetCategoryFromIndex(0), "Friends");
    EXPECT_EQ(item.GetCategoryObject(0), &Categories->GetItems(0));
    EXPECT_TRUE(book.Entities.AnyInCategory("FRIENDS"));

    item.RemoveCategory("friends");
    EXPECT_FALSE(book.Entities.AnyInCategory("friends"));
    EXPECT_TRUE(item.InCategory(" All "));
}

TEST_F(Items, ASearchFillsTheViewList)
{
    AddItem({{"last", " Smith"}}).AddCategory("work");
    AddItem({{"last", "Jones"}, {"secret", "a blacksmith"}});
    AddItem({{"last", "Brown"}, {"undefined", "smith"}});
    const struct {
        const char* Text;
        const char* Category;
        const char* Attribute;
        bool CaseSensitive;
        bool FromStart;
        std::vector<std::string> Hits;
    } cases[] = {
        {"SMI", "", "", false, false, {"Smith", "Jones"}},
        {"smi", "all", "", true, false, {"Jones"}},
        {"smi", "", "", false, true, {"Smith"}},
        {"smi", "work", "", false, false, {"Smith"}},
        {"smi", "", "secret", false, false, {"Jones"}},
        {" smi", "", "", false, false, {}},
        {"", "", "", true, false, {}},
        {"", "", "", false, true, {}},
    };
    for (const auto& [text, category, attribute, caseSensitive, fromStart, hits] : cases) {
        EXPECT_EQ(book.Entities.Filter(text, category, attribute, caseSensitive, fromStart), !hits.empty());
        EXPECT_EQ(Names(book.ViewList), hits) << text;
    }
}

TEST_F(Items, LeaveTheViewListWhenTheyLeaveTheBook)
{
    std::vector<TEntity*> items;
    for (const char* name : {"x0", "x1", "x2", "x3", "x4", "x5"})
        items.push_back(&AddItem({{"last", name}}));
    book.Entities.Filter("x", "", "", false, false);

    book.Entities.Delete(0);
    book.Entities.DeleteItems(std::vector{items[4], items[2]});
    EXPECT_EQ(book.Entities.Remove(*items[1])->DisplayName(), "x1");
    book.ViewList.Delete(0);
    EXPECT_THAT(Names(book.Entities), ElementsAre("x3", "x5"));
    EXPECT_THAT(Names(book.ViewList), ElementsAre("x5"));
    EXPECT_EQ(ErrorOf([&] { book.ViewList.Add(); }), "TEntities.add: object does not own entities");

    book.Entities.Clear();
    EXPECT_EQ(book.ViewList.Count(), 0);
}

TEST_F(Items, AreCopiedDeeplyAndMovedBetweenLists)
{
    TEntity& original = AddItem({{"last", "Smith"}});
    original.AddCategory("work");
    TEntities imported(true);
    imported.AddCopy(original).FindOrCreateInstance(" LAST ").SetText("Jones");
    imported.Add();

    book.Entities.AddAllFrom(imported);
    EXPECT_THAT(Names(book.Entities), ElementsAre("Smith", "Jones", "<no name>"));
    EXPECT_TRUE(book.Entities.GetItems(1).InCategory("work"));
    EXPECT_EQ(book.Entities.GetItems(2).Book(), &book);
    EXPECT_EQ(imported.Count(), 0);
}

} // namespace pelmora::test
