#include "SampleBook.h"

#include "model/LinkOpener.h"

namespace pelmora::test {

using testing::ElementsAre;

using Definitions = SampleBook;

TEST_F(Definitions, ACopyIsEditedApartAndAssignedBack)
{
    TAttributes copy;
    copy.Assign(*Attributes);
    copy.Move(0, 2);
    const auto removed = copy.Remove(*copy.FindByName(" FIRST "));
    copy.Add().Name = " Fax ";
    EXPECT_EQ(removed->Index(), -1);
    EXPECT_EQ(Attributes->FindByName("last")->Index(), 0);

    Attributes->Assign(copy);
    std::vector<std::string> names;
    for (const TAttribute& attribute : *Attributes)
        names.push_back(attribute.Name + std::to_string(attribute.Index()));
    EXPECT_THAT(names, ElementsAre("secret0", "last1", "web2", "fax3"));
    EXPECT_EQ(Attributes->Owner(), &book);
}

TEST_F(Definitions, ListsCheckEveryIndex)
{
    TEntity item;
    EXPECT_EQ(ErrorOf([] { Attributes->GetItems(4); }), "Attributes GetItems(index) out of range: 4");
    EXPECT_EQ(ErrorOf([] { Categories->Delete(-1); }), "TCategories.delete(index) out of range: -1");
    EXPECT_EQ(ErrorOf([&] { book.Entities.Delete(0); }), "Entities delete(index) out of range: 0");
    EXPECT_EQ(ErrorOf([&] { item.DeleteInstance(0); }), "List index: 0 out of bounds");
    EXPECT_EQ(ErrorOf([] { Categories->SearchResults(); }), "Category: search results not present");
    EXPECT_THROW(item.GetCategoryFromIndex(0), Exception);
    EXPECT_THROW(Categories->Move(0, 2), Exception);
    EXPECT_EQ(Categories->Count(), 2);
}

TEST_F(Definitions, TheTypeGivesALinkPrefixThatSurvivesSaving)
{
    const std::pair<const char*, const char*> cases[] = {
        {"WWW", "http://"}, {"FTP", "ftp://"}, {"mail", "mailto:"}, {"phone", "phone://"}, {"fax", ""}};
    for (const auto& [type, prefix] : cases) {
        Attributes->GetItems(0).Type = type;
        EXPECT_EQ(Attributes->GetItems(0).UrlPrefix(), prefix);
        LoadBytes(BookText());
        EXPECT_EQ(Attributes->GetItems(0).UrlPrefix(), prefix);
    }
}

TEST_F(Definitions, AValueIsOpenedWithThePrefixUnlessItIsALink)
{
    struct Opener : ILinkOpener {
        bool IsLink(std::string_view text) const override { return text.starts_with("ftp://"); }
        void OpenLink(std::string_view link) override { Opened.emplace_back(link); }
        std::vector<std::string> Opened;
    } opener;
    ValueOpener = &opener;

    TAttribute& phone = Attributes->Add();
    phone.Type = "phone";
    phone.OpenValue("112");
    book.Settings.PhoneType = 1;
    phone.OpenValue("112");
    phone.OpenValue("ftp://x");
    ValueOpener = nullptr;
    EXPECT_THAT(opener.Opened, ElementsAre("phone://112", "callto://112", "ftp://x"));
    EXPECT_EQ(phone.HtmlUrlPrefix(), "");
}

TEST_F(Definitions, AnUnknownPrintSeparatorIsALineBreak)
{
    TAttribute attribute;
    for (const auto& [code, text] : {std::pair{-1, ""}, {0, ""}, {1, ", "}, {5, "  "}, {6, ""}}) {
        attribute.PrintSep = code;
        EXPECT_EQ(attribute.PrintSepText(), text);
        EXPECT_EQ(attribute.PrintSepIsLineBreak(), code < 1 || code > 5);
    }
}

} // namespace pelmora::test
