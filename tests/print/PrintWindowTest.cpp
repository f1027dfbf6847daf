#include "model/ClassZirozuzovez.h"
#include "platform/ui/Strings.h"
#include "print/FPrint.h"
#include "print/MVPrintPreview.h"
#include "print/PdfWords.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace pelmora::test {

namespace {

/// Drives the print window over a book of items named Item01, Item02 and so on.
class PrintWindow : public testing::Test {
protected:
    explicit PrintWindow(int items = 22)
    {
        for (const char* name : {"name", "street", "city"}) {
            TAttribute& attribute = Attributes->Add();
            attribute.Name = attribute.Caption = name;
        }
        for (int i = 1; i <= items; ++i) {
            TEntity& item = book.Entities.Add();
            const std::string name = (i < 10 ? "Item0" : "Item") + std::to_string(i);
            item.FindOrCreateInstance("name").SetText(name);
            lines.push_back({name, &item});
        }
    }
    ~PrintWindow() override
    {
        TMVPrintUtils::ListPrinters = nullptr;
        TMVPrintUtils::ListForms = nullptr;
        TMVPrintUtils::SetCurrentPrinter({});
    }

    void Open()
    {
        form = std::make_unique<TFormZirozuzovezPrint3>(lines, "all", book.Settings);
        form->show();
    }

    template <class T = QWidget>
    T& Control(const char* name) const
    {
        return Find<T>(*form, name);
    }
    QString Text(const char* name) const { return Control<QLabel>(name).text(); }
    QString Box(const char* name) const { return Control<QLineEdit>(name).text(); }
    const QImage& PageImage() const { return Control<TMVPrintPreview>("MVPrintPreview").PageImage(); }
    TPrintLayout& Layout() { return book.Settings.PrintLayout; }

    /// Plays the user who prints into the file all pages, or those from `first` to `last`.
    void PrintTo(const std::filesystem::path& file, int first = 0, int last = 0)
    {
        ChoosePrintJob(file, first, last);
        ClickButton(*form, "Print...");
        EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    }
    /// The steps of the print job's window, to which others can be added.
    DialogScript& ChoosePrintJob(const std::filesystem::path& file, int first, int last)
    {
        return user.Dialog([=](QWidget& job) {
            Find<QComboBox>(job, "ComboPrinters").setCurrentText(TMVPrintUtils::PdfPrinterName());
            Find<QLineEdit>(job, "EditFileName").setText(QString::fromStdString(file.string()));
            if (first > 0) {
                Find<QSpinBox>(job, "SpinFromPage").setValue(first);
                Find<QSpinBox>(job, "SpinToPage").setValue(last);
            }
            ClickButton(job, "OK");
        });
    }

    TempHome home;
    TZirozuzOvez book;
    std::vector<TPrintListLine> lines;
    DialogScript user;
    std::unique_ptr<TFormZirozuzovezPrint3> form;
};

/// Where the first ink is, in millimetres, on a page image of 96 pixels to the inch.
QPointF FirstInk(const QImage& page)
{
    QRect area;
    for (int y = 5; y < page.height() - 5; ++y) {
        for (int x = 5; x < page.width() - 5; ++x) {
            if (page.pixelColor(x, y) != Qt::white)
                area |= QRect(x, y, 1, 1);
        }
    }
    return QPointF(area.topLeft()) * 25.4 / 96;
}

TEST_F(PrintWindow, DefaultLabelsLandOnPaperWhereThePreviewShowsThem)
{
    Open();
    Control<QCheckBox>("CheckPrintAddressLabels").click();
    EXPECT_FALSE(Control("PanelAddressLabels").isHidden());
    ClickButton(*form, "Preview");
    EXPECT_EQ(Text("LabelCurrentPage"), u"Page 1 (of 2)"_qs);

    const std::filesystem::path file = home / "labels.pdf";
    PrintTo(file);
    const PdfText pdf(file);
    ASSERT_EQ(pdf.Pages.size(), 2u);
    for (const auto& [name, page, x, y] : {std::tuple{"Item01", 0, 15, 20},
                                           {"Item02", 0, 83, 20},
                                           {"Item03", 0, 151, 20},
                                           {"Item04", 0, 15, 55},
                                           {"Item21", 0, 151, 230},
                                           {"Item22", 1, 15, 20}}) {
        const PdfWord word = pdf.Find(name);
        EXPECT_EQ(word.Page, page) << name;
        EXPECT_NEAR(word.X, x, 1) << name;
        EXPECT_NEAR(word.Y, y, 1) << name;
    }

    // The preview shows the first page, with its first label where the paper has it.
    const QPointF ink = FirstInk(PageImage());
    EXPECT_NEAR(ink.x(), pdf.Find("Item01").X, 1);
    EXPECT_NEAR(ink.y(), pdf.Find("Item01").Y, 1);
    ClickButton(*form, ">>");
    EXPECT_EQ(Text("LabelCurrentPage"), u"Page 2 (of 2)"_qs);
    EXPECT_NEAR(FirstInk(PageImage()).y(), pdf.Find("Item22").Y, 1);
}

TEST_F(PrintWindow, PrintsOnlyTheSelectedItemsInTheOrderOfTheList)
{
    Open();
    auto& list = Control<QListView>("ListBoxItems");
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 22);
    list.clearSelection();
    for (const int row : {2, 0})
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
    ClickButton(*form, "Preview");

    const std::filesystem::path file = home / "list.pdf";
    PrintTo(file);
    std::vector<std::string> words;
    for (const PdfWord& word : PdfText(file).Words)
        words.push_back(word.Text);
    EXPECT_EQ(words, (std::vector<std::string>{"name", "Item01", "name", "Item03"}));

    ClickButton(*form, "Select all");
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 22);
}

TEST_F(PrintWindow, ShowsTheLengthsInTheChosenUnitWithoutChangingThem)
{
    Open();
    EXPECT_EQ(Box("EditLeftMargin"), u"0.59"_qs);
    EXPECT_EQ(Text("LabelUnits1"), u"Inch"_qs);
    EXPECT_EQ(Text("LabelPaperSize"), u"8.5 x 11 Inch"_qs);

    Control<QComboBox>("ComboUnits").setCurrentIndex(1);
    EXPECT_EQ(Box("EditLeftMargin"), u"15"_qs);
    EXPECT_EQ(Box("EditRowDistance"), u"35"_qs);
    EXPECT_EQ(Text("LabelUnits6"), u"mm"_qs);
    EXPECT_EQ(Text("LabelPaperSize"), u"215.9 x 279.4 mm"_qs);
    EXPECT_TRUE(Layout().UnitsMM);
    EXPECT_EQ(Layout().LeftMargin, 1500);
}

TEST_F(PrintWindow, StoresATypedLengthWhenTheBoxIsLeft)
{
    Layout().UnitsMM = true;
    Open();
    auto& box = Control<QLineEdit>("EditTopMargin");
    for (const auto& [typed, stored] : {std::pair{"25", 2500}, {"-1", 2000}, {"0,5", 50}, {"abc", 0}}) {
        box.selectAll();
        QTest::keyClicks(&box, QString::fromUtf8(typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(Layout().TopMargin, stored) << typed;
    }
    // Only what was typed is stored: the shown text of another box is not read back.
    Layout().LeftMargin = 1234;
    Control<QLineEdit>("EditLeftMargin").setText(u"99"_qs);
    ClickButton(*form, "Preview");
    EXPECT_EQ(Layout().LeftMargin, 1234);
}

TEST_F(PrintWindow, KeepsThePaperAndTheOrientationInThePreferences)
{
    Open();
    auto& papers = Control<QComboBox>("ComboPaperSizes");
    papers.setCurrentText(u"A4"_qs);
    Q_EMIT papers.activated(papers.currentIndex());
    Control<QRadioButton>("RadioLandscape").click();
    EXPECT_EQ(book.Settings.PaperName, "A4");
    EXPECT_TRUE(book.Settings.Landscape);
    EXPECT_EQ(Text("LabelPaperSize"), u"11.69 x 8.27 Inch"_qs);
    EXPECT_EQ(PageImage().size(), QSize(1122, 794));

    // The preferences give the name back in lower case.
    form.reset();
    book.Settings.PaperName = "a4";
    Open();
    EXPECT_EQ(Control<QComboBox>("ComboPaperSizes").currentText(), u"A4"_qs);
    EXPECT_TRUE(Control<QRadioButton>("RadioLandscape").isChecked());
    EXPECT_EQ(PageImage().size(), QSize(1122, 794));
}

TEST_F(PrintWindow, RemembersTheZoomAndTheOptionsPageForTheRun)
{
    Open();
    Control<QComboBox>("ComboZoom").setCurrentIndex(4);
    EXPECT_EQ(PageImage().size(), QSize(1632, 2112));
    Control<QTabWidget>("PageControlOptions").setCurrentIndex(2);
    form->close();

    Open();
    EXPECT_EQ(Control<QComboBox>("ComboZoom").currentIndex(), 4);
    EXPECT_EQ(Control<QTabWidget>("PageControlOptions").currentIndex(), 2);
    EXPECT_EQ(PageImage().size(), QSize(1632, 2112));
    Control<QComboBox>("ComboZoom").setCurrentIndex(2);
    Control<QTabWidget>("PageControlOptions").setCurrentIndex(0);
    form->close();
}

TEST_F(PrintWindow, TheTabKeyGoesDownTheSelectionPage)
{
    Open();
    EXPECT_EQ(TabOrder(*Control<QTabWidget>("PageControlOptions").tabBar(), 3),
              QStringList({u"ButtonSelectAll"_qs, u"ButtonPreview1"_qs, u"ListBoxItems"_qs}));
}

TEST_F(PrintWindow, GivesTheDefaultsBackOnlyWhenAsked)
{
    Layout().UnitsMM = true;
    Open();
    Control<QTabWidget>("PageControlOptions").setCurrentIndex(2);
    Control<QSpinBox>("SpinFontSize").setValue(20);
    EXPECT_EQ(book.Settings.PrintFont.Size, 20);
    EXPECT_TRUE(book.Settings.PrintFont.Valid);
    user.Message("Set the printer font options to their default values?", "No");
    ClickButton(*form, "Default");
    EXPECT_EQ(book.Settings.PrintFont.Size, 20);
    user.Message("Set the printer font options to their default values?", "Yes");
    ClickButton(*form, "Default");
    EXPECT_EQ(book.Settings.PrintFont.Size, 9);
    EXPECT_EQ(Box("EditFontName"), u"Arial"_qs);

    Control<QTabWidget>("PageControlOptions").setCurrentIndex(1);
    Layout().Cols = 5;
    Layout().LeftMargin = 3000;
    user.Message("Set the layout options to their default values?", "Yes");
    ClickButton(*form, "Default");
    EXPECT_EQ(Layout().Cols, 3);
    EXPECT_EQ(Box("EditLeftMargin"), u"15"_qs);
    EXPECT_TRUE(Layout().UnitsMM);
    Control<QTabWidget>("PageControlOptions").setCurrentIndex(0);
    form->close();
}

TEST_F(PrintWindow, AsksBeforeItReplacesAFile)
{
    Open();
    const std::filesystem::path file = home / "old.pdf";
    WriteBytes(file, "kept");
    const auto printTo = [&](const char* answer) {
        user.Dialog([&](QWidget& job) {
                Find<QComboBox>(job, "ComboPrinters").setCurrentText(TMVPrintUtils::PdfPrinterName());
                Find<QLineEdit>(job, "EditFileName").setText(QString::fromStdString(file.string()));
                ClickButton(job, "OK");
                // No leaves the choice open.
                if (job.isVisible())
                    ClickButton(job, "Cancel");
            })
            .Message("old.pdf already exists.\nDo you want to replace it?", answer);
        ClickButton(*form, "Print...");
        EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    };
    printTo("No");
    EXPECT_EQ(ReadBytes(file), "kept");
    printTo("Yes");
    EXPECT_THAT(ReadBytes(file), testing::StartsWith("%PDF"));
}

TEST_F(PrintWindow, AnotherPrinterInTheJobBringsItsOwnPaperForms)
{
    TMVPrintUtils::ListPrinters = [] { return QStringList({u"Wide"_qs, TMVPrintUtils::PdfPrinterName()}); };
    TMVPrintUtils::ListForms = [](const QString& printer) {
        return printer == u"Wide"_qs
                   ? std::vector<TPaperForm>{{u"Tabloid"_qs, 279400, 431800}}
                   : std::vector<TPaperForm>{{u"A4"_qs, 210000, 297000}, {u"Letter"_qs, 215900, 279400}};
    };
    TMVPrintUtils::SetCurrentPrinter(u"Wide"_qs);
    Open();
    auto& papers = Control<QComboBox>("ComboPaperSizes");
    EXPECT_EQ(papers.count(), 1);

    PrintTo(home / "forms.pdf");
    ASSERT_EQ(papers.count(), 2);
    EXPECT_EQ(papers.itemText(0), u"A4"_qs);
    EXPECT_EQ(papers.currentText(), u"Letter"_qs);
    EXPECT_EQ(Text("LabelPaperSize"), u"8.5 x 11 Inch"_qs);
}

TEST_F(PrintWindow, AnotherPrinterInTheJobPrintsThePagesOfItsOwnLayout)
{
    // The same form, shorter and taller than the PDF file's.
    TMVPrintUtils::ListPrinters = [] {
        return QStringList({u"Short"_qs, u"Tall"_qs, TMVPrintUtils::PdfPrinterName()});
    };
    TMVPrintUtils::ListForms = [](const QString& printer) {
        const int height = printer == u"Short"_qs ? 139700 : printer == u"Tall"_qs ? 431800 : 279400;
        return std::vector<TPaperForm>{{u"Letter"_qs, 215900, height}};
    };
    const auto openOn = [this](const QString& printer) {
        form.reset();
        TMVPrintUtils::SetCurrentPrinter(printer);
        Open();
    };
    const auto pageLabel = [this] { return Text("LabelCurrentPage").toStdString(); };

    // All pages are all of the new layout, which has more of them.
    openOn(u"Tall"_qs);
    EXPECT_EQ(pageLabel(), "Page 1 (of 1)");
    PrintTo(home / "all.pdf");
    EXPECT_EQ(PdfText(home / "all.pdf").Pages.size(), 2u);
    EXPECT_EQ(pageLabel(), "Page 1 (of 2)");

    // A range that the new layout does not reach is told, and nothing is printed; the preview shows a page
    // that is there.
    openOn(u"Short"_qs);
    ClickButton(*form, ">>");
    EXPECT_EQ(pageLabel(), "Page 4 (of 4)");
    ChoosePrintJob(home / "beyond.pdf", 2, 4)
        .Message(
            "laid out again for the paper of PDF file, and there are now 2 pages.\nThere is no page 3, so "
            "nothing has been printed.");
    ClickButton(*form, "Print...");
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    EXPECT_FALSE(std::filesystem::exists(home / "beyond.pdf"));
    EXPECT_EQ(pageLabel(), "Page 2 (of 2)");

    // One that it has prints as chosen.
    openOn(u"Short"_qs);
    PrintTo(home / "range.pdf", 2, 2);
    const PdfText range(home / "range.pdf");
    ASSERT_EQ(range.Pages.size(), 1u);
    EXPECT_EQ(range.Find("Item01").Page, -1);
    EXPECT_EQ(range.Find("Item22").Page, 0);
}

TEST_F(PrintWindow, ANarrowWindowGivesTheBottomBarMoreRowsRatherThanCutItsControlsShort)
{
    Open();
    const auto whole = [this] {
        for (const char* name : {"ComboZoom", "LabelCurrentPage", "ButtonPrint", "ButtonClose"}) {
            const QWidget& control = Control(name);
            const QRect place(control.mapTo(form.get(), QPoint()), control.size());
            if (!form->rect().contains(place) || control.width() < control.sizeHint().width())
                return false;
        }
        return true;
    };
    for (const int width : {900, 680}) {
        form->resize(width, 515);
        EXPECT_TRUE(WaitFor(whole)) << width;
    }
    // The buttons have a row of their own.
    EXPECT_GT(Control("ButtonClose").mapTo(form.get(), QPoint()).y(),
              Control("LabelCurrentPage").mapTo(form.get(), QPoint()).y());
}

TEST_F(PrintWindow, WithoutPrinterPrintingTellsHowToGetOne)
{
    TMVPrintUtils::ListPrinters = [] { return QStringList(); };
    Open();
    EXPECT_EQ(Control<QComboBox>("ComboPaperSizes").count(), 0);
    user.Message("Action aborted. No printer is installed.\nPlease first install a printer");
    ClickButton(*form, "Print...");
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
}

} // namespace

} // namespace pelmora::test
