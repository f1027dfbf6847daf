#include "app/exchange/Exporter.h"
#include "app/exchange/FExport.h"
#include "app/exchange/FImport.h"
#include "model/SampleBook.h"
#include "platform/ui/Strings.h"
#include "support/DiskFault.h"
#include "support/ui/Ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>

namespace pelmora::test {

namespace {

using testing::ElementsAre;

class Exchange : public SampleBook {
protected:
    Exchange()
    {
        Categories->FindByName("friends")->Caption = "Pals";
        Categories->FindByName("work")->Caption = "office";
        Categories->EnsureSearchResults();
        Categories->SearchResults().Caption = "Hits";
        book.SaveAs(path);
    }

    TFormImport& OpenImport() { return Open<TFormImport>(); }
    TFormExport& OpenExport() { return Open<TFormExport>("about.html"); }

    template <class Form>
    Form& Open(auto... arguments)
    {
        form = std::make_unique<Form>(book, arguments...);
        ShowActive(*form);
        return static_cast<Form&>(*form);
    }

    QComboBox& Combo(const char* name) const { return Find<QComboBox>(*form, name); }
    QListWidget& List() const { return Find<QListWidget>(*form, "ListboxAttributes"); }
    QLineEdit& File() const { return *form->findChild<QLineEdit*>(); }
    void Click(const char* caption) const { ClickButton(*form, caption); }

    /// The first column of a file with commas, in the category "work".
    void ChooseBasics(const std::filesystem::path& file) const
    {
        File().setText(QString::fromStdString(file));
        Combo("ComboCategories").setCurrentText(u"office"_qs);
        Combo("ComboFieldSeparator").setCurrentIndex(0);
        List().item(0)->setCheckState(Qt::Checked);
    }

    /// A checked row has a plus before it.
    std::string Rows() const
    {
        QStringList rows;
        for (int row = 0; row < List().count(); ++row)
            rows << (List().item(row)->checkState() ? u"+"_qs : QString()) + List().item(row)->text();
        return rows.join(u' ').toStdString();
    }

    QPoint Middle(int row) const { return List().visualItemRect(List().item(row)).center(); }

    void Drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(List().viewport(), Qt::LeftButton, {}, from);
        MoveMouse(*List().viewport(), to, Qt::LeftButton);
        QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, to);
    }

    TempHome home;
    TempProgramFolder program;
    DialogScript user;
    std::unique_ptr<TForm> form;
};

TEST_F(Exchange, RowsAreAddedDeletedAndDraggedWithTheirCheckMarks)
{
    OpenImport();
    List().setFocus();
    Click("Delete dummy field");
    Click("Add dummy field");
    EXPECT_EQ(Rows(), "+<dummy field> last first secret web");

    Drag(Middle(0), Middle(2));
    EXPECT_EQ(Rows(), "last first +<dummy field> secret web");
    const QPoint checkBox(8, Middle(0).y());
    Drag(checkBox, Middle(4) + QPoint(0, 40));
    EXPECT_EQ(Rows(), "first +<dummy field> secret web last");
    Drag(Middle(2), QPoint(-20, Middle(0).y()));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, checkBox);
    EXPECT_EQ(Rows(), "+first +<dummy field> secret web last");

    user.Message("Only dummy fields can be deleted");
    Click("Delete dummy field");
    List().setCurrentRow(3);
    Click("Add dummy field");
    List().setCurrentRow(1);
    Click("Delete dummy field");
    EXPECT_EQ(Rows(), "+first secret web +<dummy field> last");
}

TEST_F(Exchange, CaptionsOfAnyLengthShowShortAndAreExportedWhole)
{
    // Qt lays out the whole of every line of a list or a drop-down, however little of it shows.
    const std::string huge = "Pals" + std::string(2'000'000, 'p') + "end";
    Categories->FindByName("friends")->Caption = huge;
    Attributes->FindByName("last")->Caption = huge;
    AddItem({{"last", "Ann"}}).AddCategory("friends");
    for (const bool import : {true, false}) {
        import ? static_cast<TForm&>(OpenImport()) : OpenExport();
        QStringList shown;
        for (int line = 0; line < Combo("ComboCategories").count(); ++line)
            shown << Combo("ComboCategories").itemText(line);
        for (int row = 0; row < List().count(); ++row)
            shown << List().item(row)->text();
        EXPECT_EQ(shown.filter(u"Pals"_qs).size(), 2);
        for (const QString& text : shown)
            EXPECT_LE(text.size(), kLongestCaption);
    }

    Find<QRadioButton>(*form, "RadioHTML").click();
    File().setText(QString::fromStdString(folder / "out.html"));
    Combo("ComboCategories")
        .setCurrentIndex(Combo("ComboCategories").findText(u"Pals"_qs, Qt::MatchStartsWith));
    List().item(0)->setCheckState(Qt::Checked);
    user.Message("1 items were exported.\nto file: " + (folder / "out.html").string());
    Click("Start Export");
    EXPECT_NE(ReadBytes(folder / "out.html").find("<b>" + huge + "</b>"), std::string::npos);
}

TEST_F(Exchange, ImportAsksForWhatIsMissingAndKeepsNothingAfterAnError)
{
    const TFormImport& import = OpenImport();
    user.Message("Please select a field Separator first");
    Click("Start Import");
    Combo("ComboFieldSeparator").setCurrentIndex(0);
    user.Message("Please select a category first");
    Click("Start Import");

    WriteBytes(folder / "in.csv", "a\n\nb\n");
    ChooseBasics({});
    user.File(folder / "in.csv").Message("3 items were imported.").Message("3 items were imported.");
    Click("...");
    Click("Start Import");
    Click("Start Import");
    EXPECT_THAT(Names(import.ImportedItems), ElementsAre("a", "<no name>", "b"));

    ChooseBasics(folder / "missing.csv");
    user.Message("missing.csv");
    Click("Start Import");
    EXPECT_EQ(import.ImportedItems.Count(), 0);
    EXPECT_TRUE(form->close());
}

TEST_F(Exchange, ClosingTheImportAsksWhetherToKeepTheItems)
{
    WriteBytes(folder / "in.csv", "a\n");
    for (const auto& [answer, kept] : {std::pair("Yes", 1), std::pair("No", 0)}) {
        const TFormImport& import = OpenImport();
        ChooseBasics(folder / "in.csv");
        user.Message("1 items")
            .Message("Add the imported data", "Cancel")
            .Message("Add the imported data", answer);
        Click("Start Import");
        EXPECT_FALSE(form->close());
        Click("Close");
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(import.ImportedItems.Count(), kept);
    }
}

TEST_F(Exchange, ImportRemembersItsChoicesBesideTheBook)
{
    OpenImport();
    EXPECT_EQ(Combo("ComboCategories").count(), 2);
    EXPECT_EQ(Combo("ComboCategories").itemText(0), u"office"_qs);
    ChooseBasics("in.csv");
    Combo("ComboTextQualifier").setCurrentIndex(1);
    Click("Add dummy field");
    Click("Close");
    EXPECT_TRUE(std::filesystem::exists(folder / "book.cfg"));

    Attributes->Add().Caption = "added";
    Attributes->Move(4, 0);
    Attributes->Delete(2);
    OpenImport();
    EXPECT_EQ(Rows(), "+<dummy field> +last secret web added");
    EXPECT_EQ(File().text(), u"in.csv"_qs);
    EXPECT_EQ(Combo("ComboCategories").currentText(), u"office"_qs);
    EXPECT_EQ(Combo("ComboFieldSeparator").currentText(), u", (comma)"_qs);
    EXPECT_EQ(Combo("ComboTextQualifier").currentText(), u"' (single quote)"_qs);
}

TEST_F(Exchange, ExportWritesTheCategoryInTheOrderOfItsNames)
{
    for (const char* name : {"Cy", "bob", "Ann"})
        AddItem({{"last", name}}).AddCategory("work");
    AddItem({{"last", "Outsider"}});
    OpenExport();
    EXPECT_EQ(File().text().toStdString(), home / "zirozuzovez_exportfile.csv");
    EXPECT_EQ(Combo("ComboCategories").itemText(0), u"Hits"_qs);
    user.Message("Please select a category first");
    Click("Start Export");

    ChooseBasics(folder / "out.dat");
    Click("Add empty field");
    user.Message("3 items were exported.\nto file: " + (folder / "out.csv").string());
    Click("Start Export");
    EXPECT_EQ(ReadBytes(folder / "out.csv"), ",Ann\r\n,bob\r\n,Cy\r\n");
    EXPECT_EQ(File().text().toStdString(), folder / "out.dat");
}

TEST_F(Exchange, TheExportSortsNamesOfBothEncodingsAsTheListShowsThem)
{
    const QScopeGuard restore([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale::German);
    book.CountListAtt = 2;
    // "Müller, Jupp" comes first, unless the first name is read as "JÃ¼rgen" for the old surname's sake.
    AddItem({{"last", "M\xFCller"}, {"first", "Jürgen"}});
    AddItem({{"last", "Müller"}, {"first", "Jupp"}});
    const TCategory everyItem{.Selective = false};
    const TExchangeTemplate choices{
        .File = folder / "out.txt", .Category = &everyItem, .Columns = {{Attributes->FindByName("first")}}};
    EXPECT_EQ(ExportFile(book, choices, efText, {}), 2);
    EXPECT_EQ(ReadBytes(folder / "out.txt"), "Jupp\r\n\r\nJürgen\r\n\r\n");
}

TEST_F(Exchange, TheFormOfTheExportSetsTheExtensionAndIsRemembered)
{
    OpenExport();
    ChooseBasics("out.csv");
    Find<QRadioButton>(*form, "RadioHTML").click();
    EXPECT_EQ(File().text(), u"out.html"_qs);
    Click("Close");

    OpenExport();
    EXPECT_TRUE(Find<QRadioButton>(*form, "RadioHTML").isChecked());
    EXPECT_EQ(Rows(), "+last first secret web");
    EXPECT_FALSE(Combo("ComboFieldSeparator").isEnabled());
    Find<QRadioButton>(*form, "RadioCSV").click();
    EXPECT_TRUE(Combo("ComboTextQualifier").isEnabled());
}

TEST_F(Exchange, AFailedExportLeavesTheOldFileAndReportsNoSuccess)
{
    AddItem({{"last", "Ann"}}).AddCategory("work");
    WriteBytes(folder / "out.csv", "old");
    OpenExport();
    ChooseBasics(folder / "out.csv");
    user.Message("out.csv");
    const DiskFault fault(2, 2);
    Click("Start Export");
    EXPECT_TRUE(fault.Struck());
    EXPECT_EQ(ReadBytes(folder / "out.csv"), "old");
}

TEST_F(Exchange, NothingIsWrittenOverTheOpenBook)
{
    // No save goes onto the program's own files, but a book can still be opened from one.
    book.SaveAs(folder / "book.dat");
    std::filesystem::rename(folder / "book.dat", program / "expsettings.cfg");
    book.LoadFromFile(program / "expsettings.cfg");
    const std::string saved = ReadBytes(book.FileName);
    OpenImport();
    Click("Close");

    std::filesystem::create_symlink(book.FileName, folder / "link.csv");
    OpenExport();
    ChooseBasics(folder / "link.csv");
    user.Message("open address book").Message("open address book");
    Click("Start Export");
    Click("Close");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ReadBytes(book.FileName), saved);
}

} // namespace

} // namespace pelmora::test
