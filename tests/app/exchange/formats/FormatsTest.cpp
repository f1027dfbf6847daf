#include "app/exchange/formats/Importer.h"
#include "app/exchange/formats/Writers.h"
#include "app/exchange/formats/classCSVLineImporter.h"
#include "model/SampleBook.h"

#include <cstdlib>

namespace pelmora::test {

namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class Formats : public SampleBook {
protected:
    /// An empty name stands for a dummy column.
    void Choose(std::initializer_list<const char*> names)
    {
        choices.Columns.clear();
        for (const char* name : names)
            choices.Columns.push_back({Attributes->FindByName(name)});
    }

    std::string Exported(TExportForm form)
    {
        return ExportText(ItemsToExport(book, TCategory{.Selective = false}), form, choices,
                          "https://home/?a&b");
    }

    /// What a shell command prints, its complaints included. It runs in the test's folder.
    std::string Output(const std::string& command)
    {
        EXPECT_EQ(
            std::system(("cd '" + folder.Path().string() + "' && " + command + " >output 2>&1").c_str()), 0);
        return ReadBytes(folder / "output");
    }

    std::string Python(const std::string& code)
    {
        WriteBytes(folder / "script.py", "import csv\n" + code);
        return Output("python3 -X utf8 script.py");
    }

    std::string XPath(const std::string& expression, const std::string& options = "")
    {
        const std::string line = Output("xmllint " + options + " --xpath 'string(" + expression + ")' data");
        return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
    }

    TExchangeTemplate choices{folder / "data", Categories->FindByName("work"), ';', '"'};
};

constexpr const char* kAwkward = "\"Zoë\", 'Иван';\t<b>&amp; ]]> 😀\"";
constexpr const char* kAddress = "Hauptstraße 5\r\n\r\n  10115 Berlin";

TEST(Splitter, SplitsAndStripsFields)
{
    const struct {
        char Qualifier;
        const char* Line;
        Texts Fields;
    } cases[] = {
        {'"', "", {}},
        {'"', "a,b,", {"a", "b", ""}},
        {' ', " a , \"b,c\" ", {" a ", " \"b", "c\" "}},
        {'"', " a , b ", {"a", "b"}},
        {'Q', "QSmith, JohnQ, 12", {"Smith, John", "12"}},
        {'Q', "xQa,bQy,aQQb", {"xQa", "bQy", "aQQb"}},
        {'Q', "QQ,QaQQbQ,QQQQQQ,Q", {"", "aQb", "QQ", ""}},
        {'Q', "a,Qopen,end", {"a", "Qopen,end"}},
    };
    TCSVLineImporter splitter;
    for (const auto& each : cases) {
        splitter.TextQualifier = each.Qualifier;
        splitter.ParseLine(each.Line);
        EXPECT_EQ(splitter.Fields, each.Fields) << each.Line;
    }
}

TEST(Splitter, FindsRecordsAndFieldsByOneRule)
{
    const struct {
        char Qualifier;
        const char* Text;
        std::vector<Texts> Records;
    } cases[] = {
        {'"', "\"a\r\nb\",c\r\nd", {{"a\r\nb", "c"}, {"d"}}},
        {' ', "\"a\r\nb\",c\r\nd", {{"\"a"}, {"b\"", "c"}, {"d"}}},
        {'"', " \"1\n\n2\n\" ,\"say \"\"hi\r\n\"\"\"\n\nx", {{"1\n\n2\n", "say \"hi\r\n\""}, {}, {"x"}}},
        // A qualifier opens a field only at its start: within a word it is a letter.
        {'\'', "O'Neill,'Main St\r\nApt 5',Cork", {{"O'Neill", "Main St\r\nApt 5", "Cork"}}},
        {'\'', "O'Neill,x\r\nyz'", {{"O'Neill", "x"}, {"yz'"}}},
        {'\'', "Rock'n'Roll, D'Arcy ,''", {{"Rock'n'Roll", "D'Arcy", ""}}},
        {'"', "a\"b,\"c\"d\ne", {{"a\"b", "\"c\"d"}, {"e"}}},
        {'"', "x\"a,b\"y", {{"x\"a", "b\"y"}}},
        // Doubled, the qualifier stands for itself and leaves the field open, also before a line end.
        {'"', "\"\"\"\"\"\",\"a\"\"\nb\",c", {{"\"\"", "a\"\nb", "c"}}},
        {'"', ",,\r\n\r\n\"\"\n", {{"", "", ""}, {}, {""}}},
        // Left open at the end, a field ends with its line, and so does each record after it.
        {'\'', "'t Hart,Delft", {{"'t Hart,Delft"}}},
        {'"', "a\n\"b,c\nd,\"\"e\"\"\r\n", {{"a"}, {"\"b,c"}, {"d", "\"e\""}}},
        {'\'', "a','b\na','b\na','b", {{"a'", "'b"}, {"a'", "'b"}, {"a'", "'b"}}},
    };
    TCSVLineImporter splitter;
    for (const auto& each : cases) {
        splitter.TextQualifier = each.Qualifier;
        std::vector<Texts> records;
        for (std::string_view text = each.Text; !text.empty();) {
            const std::string_view before = text;
            splitter.ReadLine(text);
            records.push_back(splitter.Fields);
            // The fields of a record do not depend on what follows it.
            splitter.ParseLine(before.substr(0, before.size() - text.size()));
            EXPECT_EQ(splitter.Fields, records.back()) << each.Text;
        }
        EXPECT_EQ(records, each.Records) << each.Text;
    }
}

TEST_F(Formats, AContactExportBecomesOneItemPerRecord)
{
    WriteBytes(choices.File, "\xEF\xBB\xBFName,Address,Phone\r\n"
                             "\"Jónsdóttir, Guðrún\",\"Laugavegur 12\r\n101 Reykjavík\",+354 555 1234\r\n"
                             "Lind,\"Storgatan 3\r\n\r\n111 22 Stockholm\",\"+46 8 123, ext. 4\"\r\n"
                             "\"Ng\",,\r\n"
                             "\"Weber, Jan\",\"Hauptstraße 5\n10115 Berlin\",030 1234\r\n");
    choices.Separator = ',';
    Choose({"last", "first", "web"});
    ImportFile(choices, book.Entities);

    EXPECT_THAT(Names(book.Entities), ElementsAre("Name", "Jónsdóttir, Guðrún", "Lind", "Ng", "Weber, Jan"));
    const TEntity& anna = book.Entities.GetItems(1);
    EXPECT_THAT(anna.FindInstance("first")->Lines(), ElementsAre("Laugavegur 12", "101 Reykjavík"));
    EXPECT_EQ(anna.ValueText("web"), "+354 555 1234");
    EXPECT_THAT(book.Entities.GetItems(2).FindInstance("first")->Lines(),
                ElementsAre("Storgatan 3", "", "111 22 Stockholm"));
    EXPECT_EQ(book.Entities.GetItems(2).ValueText("web"), "+46 8 123, ext. 4");
    EXPECT_EQ(book.Entities.GetItems(4).ValueText("first"), "Hauptstraße 5\r\n10115 Berlin");
}

TEST_F(Formats, EveryLineBecomesAnItemWithTheCheckedColumns)
{
    WriteBytes(choices.File, "\xEF\xBB\xBF\"x\";y;z;surplus\r\n\nshort");
    Choose({"last", "", "first", "", "web"});
    choices.Columns[2].Checked = choices.Columns[3].Checked = false;
    ImportFile(choices, book.Entities);

    EXPECT_THAT(Names(book.Entities), ElementsAre("x", "<no name>", "short"));
    const TEntity& item = book.Entities.GetItems(0);
    EXPECT_EQ(item.ValueText("web"), "z");
    EXPECT_EQ(item.InstanceCount(), 2);
    EXPECT_THAT(item.Categories(), ElementsAre("work"));
    EXPECT_EQ(book.Entities.GetItems(2).ValueText("web"), "");
}

TEST_F(Formats, DelimitedTextTravelsToPythonAndBack)
{
    Choose({"last", "", "first", "web"});
    // The second value is in Windows-1252, as in an old book.
    AddItem({{"last", kAwkward}, {"first", "Ren\xE9"}, {"web", kAddress}});
    for (const char separator : {',', ';', '\t'}) {
        for (const char qualifier : {'"', '\''}) {
            choices.Separator = separator;
            choices.Qualifier = qualifier;
            WriteBytes(choices.File, Exported(efCsv));
            EXPECT_EQ(Python("form = dict(delimiter=chr(" + std::to_string(separator) + "), quotechar=chr(" +
                             std::to_string(qualifier) + "))\n" +
                             "[row] = csv.reader(open('data', newline=''), strict=True, **form)\n"
                             "print('|'.join(row), end='')\n"
                             "with open('data', 'w', newline='', encoding='utf-8-sig') as file:\n"
                             "    csv.writer(file, **form).writerow(row)\n"),
                      kAwkward + std::string("||René|") + kAddress);

            TEntities imported(true);
            ImportFile(choices, imported);
            ASSERT_EQ(imported.Count(), 1);
            EXPECT_EQ(imported.GetItems(0).ValueText("last"), kAwkward);
            EXPECT_EQ(imported.GetItems(0).ValueText("first"), "René");
            EXPECT_EQ(imported.GetItems(0).ValueText("web"), kAddress);
        }
    }
}

TEST_F(Formats, EachFormHasItsLayout)
{
    AddItem({{"last", "Smith\nJr"}, {"secret", "unchecked"}, {"web", "a.example"}}).AddCategory("work");
    Attributes->FindByName("last")->Caption = "Name";
    Choose({"last", "", "secret", "first", "web"});
    choices.Columns[2].Checked = false;

    EXPECT_EQ(Exported(efCsv), "\"Smith\r\nJr\";\"\";\"\";\"a.example\"\r\n");
    choices.Qualifier = kNoQualifier;
    EXPECT_EQ(Exported(efCsv), "Smith Jr;;;a.example\r\n");
    EXPECT_EQ(Exported(efText), "Smith\r\nJr\r\na.example\r\n\r\n");
    EXPECT_EQ(Exported(efXml),
              "<addressbook>\r\n\r\n  <entity>\r\n    <category>work</category>\r\n"
              "    <last>Smith\r\nJr</last>\r\n    <first></first>\r\n    <web>a.example</web>\r\n"
              "  </entity>\r\n\r\n\r\n</addressbook>\r\n");
    EXPECT_EQ(
        Exported(efHtml),
        "<html>\r\n<head>\r\n<meta name=\"generator\" content=\"Pelmora, https://home/?a&amp;b\">\r\n"
        "</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
        "<center><table width=\"90%\" cellspacing=0 cellpadding=6 border=0><tr><td align=left>\r\n"
        "<table cellspacing=0 width=600 bgcolor=\"#EEEEEE\" cellpadding=6 border=0>\r\n"
        "<tr><td nowrap width=150><b>Name</b></td><td>Smith\r\nJr</td></tr>\r\n"
        "<tr><td nowrap width=150><b>first</b></td><td></td></tr>\r\n"
        "<tr><td nowrap width=150><b>web</b></td><td><a href=\"http://a.example\">a.example</a></td></tr>\r\n"
        "</table>\r\n&nbsp;<br>\r\n\r\n</td></tr></table></center>\r\n</body></html>\r\n");
}

TEST_F(Formats, NoItemOfALongExportIsLost)
{
    Choose({"last"});
    std::string expected;
    for (int i = 0; i < 2500; ++i) {
        AddItem({{"last", std::to_string(i).c_str()}});
        expected += '"' + std::to_string(i) + "\"\r\n";
    }
    EXPECT_EQ(Exported(efCsv), expected);
}

TEST_F(Formats, XmlIsWellFormedForAnyBytesAndAnyName)
{
    std::string everyByte;
    for (int code = 255; code >= 0; --code)
        everyByte.insert(everyByte.size() / 2, 1, static_cast<char>(code));
    Categories->Add().Name = "r&d";
    TEntity& item = AddItem({{"last", kAwkward}});
    item.AddCategory("r&d");
    Choose({"last"});
    for (const std::string& name : Texts{"2nd <phone>", "x:y", "straße", "", everyByte}) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = name;
        choices.Columns.push_back({&attribute});
        item.FindOrCreateInstance(name).SetText(name.size() > 20 ? everyByte : name);
    }
    WriteBytes(choices.File, Exported(efXml));

    EXPECT_EQ(Output("xmllint --noout data"), "");
    EXPECT_EQ(XPath("/addressbook/entity/last"), kAwkward);
    EXPECT_EQ(XPath("//category"), "r&d");
    EXPECT_EQ(XPath("//_2nd__phone_"), "2nd <phone>");
    EXPECT_EQ(XPath("//straße"), "straße");
}

TEST_F(Formats, HtmlReadsBackAndRunsNoScript)
{
    Attributes->FindByName("last")->Caption = "<Größe>";
    AddItem({{"last", kAwkward}, {"first", "JavaScript://%0Aalert(1)"}, {"web", "é.example/?a=\"b\"&c"}});
    Choose({"last", "first", "web"});
    WriteBytes(choices.File, Exported(efHtml));

    EXPECT_EQ(XPath("//b", "--html"), "<Größe>");
    EXPECT_EQ(XPath("//td//tr[1]/td[2]", "--html"), kAwkward);
    EXPECT_EQ(XPath("count(//a)", "--html"), "1");
    EXPECT_EQ(XPath("//a/@href", "--html"), "http://é.example/?a=\"b\"&c");
}

TEST_F(Formats, ACategoryExportsWhatItsTabLists)
{
    TEntity& member = AddItem({{"last", "Ann"}});
    member.AddCategory("work");
    TEntity& hit = AddItem({{"last", "Bob"}});
    Categories->EnsureSearchResults();
    book.Entities.Filter("bob", "", "", false, false);

    EXPECT_THAT(ItemsToExport(book, {.Name = "work"}), ElementsAre(&member));
    EXPECT_THAT(ItemsToExport(book, {.Name = "work", .Selective = false}), ElementsAre(&member, &hit));
    EXPECT_THAT(ItemsToExport(book, Categories->SearchResults()), ElementsAre(&hit));
}

TEST(ExportName, FollowsTheForm)
{
    const TempHome home;
    EXPECT_EQ(ExportFileName(" ", efCsv), home / "zirozuzovez_exportfile.csv");
    EXPECT_EQ(ExportFileName(" list.dat ", efHtml), "list.html");
    EXPECT_EQ(ExportFileName("LIST.HTML", efHtml), "LIST.HTML");
    EXPECT_EQ(ExportFileName("/a.b/list", efText), "/a.b/list.txt");
    EXPECT_EQ(ExportFormOf("a.XML"), efXml);
    EXPECT_EQ(ExportFormOf("a.htm"), efCsv);
}

TEST_F(Formats, ATemplateComesBackAsItWasWritten)
{
    Choose({"web", "", "last", ""});
    choices.Columns[2].Checked = choices.Columns[3].Checked = false;
    choices.File = "/in put.csv";
    choices.Separator = '\t';
    choices.Qualifier = kNoQualifier;
    SaveTemplate(path, kImportTags, choices);

    EXPECT_EQ(ReadBytes(path),
              "%begin import template%default\r\n%import file%/in put.csv\r\n"
              "%import category%work\r\n%import fieldseparator%\t\r\n%import textqualifier% \r\n"
              "%impatt+%web\r\n%impatt+du%\r\n%impatt-%last\r\n%impatt-du%\r\n"
              "%end import template%\r\n");
    EXPECT_EQ(LoadTemplate(path, kImportTags), choices);
}

TEST_F(Formats, AStaleTemplateKeepsWhatStillFits)
{
    Choose({"web", "web"});
    for (const std::string ending : {"", " %END export template%\n%expatt+%first\n"}) {
        WriteBytes(path, "%export category%gone\n%export fieldseparator%\n%expatt+%gone\n%expatt+% WEB\n"
                         "%expatt+%web\n" +
                             ending + "%expatt+%last\n");
        EXPECT_EQ(LoadTemplate(path, kExportTags), TExchangeTemplate{.Columns = choices.Columns});
    }
}

} // namespace

} // namespace pelmora::test
