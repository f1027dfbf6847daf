#include "print/PageLayouts.h"
#include "model/ClassZirozuzovez.h"
#include "print/MVPrintDocument.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

namespace pelmora::test {

namespace {

/// A text of the display list where it lands.
struct Placed {
    int Page = 0;
    double X = 0;
    double Y = 0;
    std::string Text = {};
    bool Bold = false;

    friend bool operator==(const Placed& a, const Placed& b)
    {
        return a.Page == b.Page && std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9 &&
               a.Text == b.Text && a.Bold == b.Bold;
    }
    friend void PrintTo(const Placed& placed, std::ostream* stream)
    {
        *stream << "page " << placed.Page << " (" << placed.X << ", " << placed.Y << ") \"" << placed.Text
                << "\"" << (placed.Bold ? " bold" : "");
    }
};

class PageLayouts : public testing::Test {
protected:
    PageLayouts()
    {
        for (const auto& [name, separator] : {std::pair{"name", 0}, {"street", 0}, {"city", 0}}) {
            TAttribute& attribute = Attributes->Add();
            attribute.Name = name;
            attribute.Caption = std::string(1, static_cast<char>(std::toupper(name[0]))) + (name + 1);
            attribute.PrintSep = separator;
        }
        font.Size = 10;
    }

    const TEntity* AddItem(const std::vector<std::pair<const char*, const char*>>& values)
    {
        TEntity& item = book.Entities.Add();
        for (const auto& [name, text] : values)
            item.FindOrCreateInstance(name).SetText(text);
        entities.push_back(&item);
        return &item;
    }

    /// The texts that are not empty, where they land.
    std::vector<Placed> Build(double pageHeight = 279.4)
    {
        TPageLayouts(items, *Attributes, layout).BuildPrintDocument(entities, font, pageHeight);
        lh = items.LineHeight();
        std::vector<Placed> placed;
        Placed next;
        for (int index = 0; index < items.Count(); ++index) {
            const TMVPrintItem& item = items.Items(index);
            if (item.Kind == TMVPrintItem::pkNewPage)
                ++next.Page;
            if (item.Kind == TMVPrintItem::pkFontStyle)
                next.Bold = item.Style.testFlag(fsBold);
            if (item.Kind == TMVPrintItem::pkPosition)
                std::tie(next.X, next.Y) = std::pair(item.X, item.Y);
            if (item.Kind == TMVPrintItem::pkText && !item.Text.empty()) {
                next.Text = item.Text;
                placed.push_back(next);
            }
        }
        return placed;
    }

    /// The page of the first text of each item.
    std::vector<int> PagesOfItems(const std::vector<Placed>& placed, const char* caption = "Name") const
    {
        std::vector<int> pages;
        for (const Placed& text : placed) {
            if (text.Text == caption)
                pages.push_back(text.Page);
        }
        return pages;
    }

    TZirozuzOvez book;
    std::vector<const TEntity*> entities;
    TPrintLayout layout;
    TMVSettingsStorageFont font;
    TMVPrintItems items;
    double lh = 0;
};

TEST_F(PageLayouts, AListPrintsTheNamesAndEveryLineOfEachValue)
{
    AddItem({{"name", "Ann"}, {"street", "1 Main St\r\nFlat 2"}, {"city", ""}});
    AddItem({{"name", "Bob"}});
    const std::vector<Placed> placed = Build();
    EXPECT_NEAR(lh, 10 * 1.4 * 25.4 / 72, 1e-9);
    EXPECT_THAT(placed, testing::ElementsAre(
                            Placed{0, 15, 20, "Name", true}, Placed{0, 60, 20, "Ann"},
                            Placed{0, 15, 20 + lh, "Street", true}, Placed{0, 60, 20 + lh, "1 Main St"},
                            Placed{0, 60, 20 + 2 * lh, "Flat 2"},
                            // Two lines apart.
                            Placed{0, 15, 20 + 5 * lh, "Name", true}, Placed{0, 60, 20 + 5 * lh, "Bob"}));

    layout.PrintItemNames = false;
    Attributes->FindByName("street")->Printable = false;
    EXPECT_THAT(Build(), testing::ElementsAre(Placed{0, 15, 20, "Ann"}, Placed{0, 15, 20 + 3 * lh, "Bob"}));
}

TEST_F(PageLayouts, AnEmptyValueTakesARowOnlyWhenEmptyValuesArePrinted)
{
    AddItem({{"name", ""}, {"street", " "}});
    AddItem({{"name", "Bob"}});
    const std::vector<Placed> placed = Build();
    EXPECT_THAT(placed, testing::ElementsAre(Placed{0, 15, 20 + 2 * lh, "Name", true},
                                             Placed{0, 60, 20 + 2 * lh, "Bob"}));

    // Each name gets a row of its own, rather than all printing over each other.
    layout.PrintEmptyItems = true;
    EXPECT_THAT(Build(),
                testing::ElementsAre(
                    Placed{0, 15, 20, "Name", true}, Placed{0, 15, 20 + lh, "Street", true},
                    Placed{0, 15, 20 + 2 * lh, "City", true}, Placed{0, 15, 20 + 5 * lh, "Name", true},
                    Placed{0, 60, 20 + 5 * lh, "Bob"}, Placed{0, 15, 20 + 6 * lh, "Street", true},
                    Placed{0, 15, 20 + 7 * lh, "City", true}));
}

TEST_F(PageLayouts, BothLayoutsPrintAValuesStoredLinesRatherThanItsTrimmedText)
{
    AddItem({{"name", "  Ann\r\n\r\n"}, {"street", "Lee"}});
    layout.PrintItemNames = false;
    const std::vector<Placed> placed = Build();
    // The empty last line keeps its row.
    EXPECT_THAT(placed, testing::ElementsAre(Placed{0, 15, 20, "  Ann"}, Placed{0, 15, 20 + 2 * lh, "Lee"}));

    Attributes->FindByName("name")->PrintSep = 1;
    layout.PrintLabels = true;
    EXPECT_THAT(Build(), testing::ElementsAre(Placed{0, 15, 20, "  Ann"}, Placed{0, 15, 20 + lh, "Lee"}));
}

TEST_F(PageLayouts, AnItemThatDoesNotFitStartsTheNextPageUnlessItIsTheFirst)
{
    for (int i = 0; i < 7; ++i)
        AddItem({{"name", "x"}});
    // Below 100 - 20 - 20 millimetres three items of one line fit.
    EXPECT_THAT(PagesOfItems(Build(100)), testing::ElementsAre(0, 0, 0, 1, 1, 1, 2));
    EXPECT_EQ(items.GetPageCount(), 3);

    entities.clear();
    AddItem({{"name", "before"}});
    AddItem({{"name", "tall"},
             {"street", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14"}});
    AddItem({{"name", "after"}});
    const std::vector<Placed> placed = Build(100);
    EXPECT_THAT(PagesOfItems(placed), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(placed, testing::Contains(Placed{1, 60, 20, "tall"}));
    EXPECT_THAT(placed, testing::Contains(Placed{1, 60, 20 + 14 * lh, "14"}));

    layout.ItemNewPage = true;
    entities = {entities[0], entities[2]};
    EXPECT_THAT(PagesOfItems(Build()), testing::ElementsAre(0, 1));
}

TEST_F(PageLayouts, LabelsFillTheRowsOfAPageThenTheNextPage)
{
    layout.PrintLabels = true;
    for (int i = 1; i <= 22; ++i) {
        const std::string name = (i < 10 ? "Item0" : "Item") + std::to_string(i);
        AddItem({{"name", name.c_str()}});
    }
    const std::vector<Placed> placed = Build();
    ASSERT_EQ(placed.size(), 22u);
    for (const auto& [item, expected] : {std::pair{1, Placed{0, 15, 20}},
                                         {2, {0, 83, 20}},
                                         {3, {0, 151, 20}},
                                         {4, {0, 15, 55}},
                                         {21, {0, 151, 230}},
                                         {22, {1, 15, 20}}}) {
        Placed label = expected;
        label.Text = (item < 10 ? "Item0" : "Item") + std::to_string(item);
        EXPECT_EQ(placed[static_cast<std::size_t>(item - 1)], label);
    }
    EXPECT_EQ(items.GetPageCount(), 2);
}

TEST_F(PageLayouts, ALabelJoinsValuesInARowUntilASeparatorBreaksTheLine)
{
    Attributes->FindByName("name")->PrintSep = 1;
    Attributes->FindByName("street")->PrintSep = 2;
    Attributes->Add().Name = "zip";
    layout.PrintLabels = true;
    layout.Cols = 1;
    layout.Rows = 1;
    struct Case {
        std::vector<std::pair<const char*, const char*>> Values;
        std::vector<std::pair<long, std::string>> Rows;
    };
    const Case cases[] = {
        {{{"name", "Ann"}, {"street", "Lee"}, {"city", "Town"}}, {{0, "Ann, Lee - Town"}}},
        {{{"name", ""}, {"street", "Lee"}, {"city", "Town"}}, {{0, "Lee - Town"}}},
        {{{"name", "Ann"}, {"street", ""}, {"city", ""}}, {{0, "Ann"}}},
        {{{"name", "Ann"}, {"street", "1 Main St\r\nFlat 2"}, {"city", "Town"}, {"zip", "123"}},
         {{0, "Ann, 1 Main St"}, {1, "Flat 2 - Town"}, {2, "123"}}},
    };
    for (const Case& c : cases) {
        entities.clear();
        AddItem(c.Values);
        std::vector<std::pair<long, std::string>> rows;
        for (const Placed& text : Build()) {
            EXPECT_EQ(text.X, 15);
            rows.emplace_back(std::lround((text.Y - 20) / lh), text.Text);
        }
        EXPECT_EQ(rows, c.Rows) << c.Rows.front().second;
    }
}

TEST_F(PageLayouts, EachValueAndCaptionPrintsAsItsBoxShowsIt)
{
    // Windows-1252 and UTF-8 in one item, as in a book that an old and a new program have edited.
    Attributes->FindByName("name")->Caption = "Stra\xDF"
                                              "e";
    AddItem({{"name", "M\xFCller"}, {"street", "Jürgen"}, {"city", "Köln\r\nM\xFCnster"}});
    layout.PrintItemNames = true;
    std::vector<std::string> texts;
    for (const Placed& text : Build())
        texts.push_back(text.Text);
    EXPECT_THAT(texts,
                testing::ElementsAre("Straße", "Müller", "Street", "Jürgen", "City", "KÃ¶ln", "Münster"));

    layout.PrintLabels = true;
    layout.PrintItemNames = false;
    Attributes->FindByName("name")->PrintSep = 1;
    Attributes->FindByName("street")->PrintSep = 1;
    texts.clear();
    for (const Placed& text : Build())
        texts.push_back(text.Text);
    EXPECT_THAT(texts, testing::ElementsAre("Müller, Jürgen, KÃ¶ln", "Münster"));
}

} // namespace

} // namespace pelmora::test
