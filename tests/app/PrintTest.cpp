#include "app/MainWindow.h"
#include "print/MVPaperDimensions.h"
#include "print/PdfWords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

namespace pelmora::test {

namespace {

class Printing : public MainWindow {
protected:
    ~Printing() override { TMVPrintUtils::ListPrinters = nullptr; }

    /// Plays the user who prints the list into a PDF file, after reading the lines that the window offers.
    void PrintToPdf(const std::filesystem::path& file, Texts& offered)
    {
        user.Dialog([&offered](QWidget& form) {
                const QAbstractItemModel& lines = *Find<QListView>(form, "ListBoxItems").model();
                for (int row = 0; row < lines.rowCount(); ++row)
                    offered.push_back(lines.index(row, 0).data().toString().toStdString());
                ClickButton(form, "Print...");
                ClickButton(form, "Close");
            })
            .Dialog([file](QWidget& job) {
                Find<QComboBox>(job, "ComboPrinters").setCurrentText(TMVPrintUtils::PdfPrinterName());
                Find<QLineEdit>(job, "EditFileName").setText(QString::fromStdString(file.string()));
                ClickButton(job, "OK");
            });
    }
};

TEST_F(Printing, PrintsTheListOfTheTabWithWhatWasJustTyped)
{
    StartWithSample();
    ClickTab(1);
    ClickLine(0);
    Type(Name(), "a");
    Texts offered;
    PrintToPdf(home / "friends.pdf", offered);
    QTest::mouseClick(&Find(*window, "ButtonPrint"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));

    EXPECT_EQ(offered, (Texts{"Anna", "bob"}));
    Texts printed;
    for (const PdfWord& word : PdfText(home / "friends.pdf").Words)
        printed.push_back(word.Text);
    EXPECT_EQ(printed, (Texts{"Name", "Anna", "Name", "bob"}));
    EXPECT_EQ(Value(0, "name"), "Anna");
}

TEST_F(Printing, OffersTheLinesSortedWhenOneWasRenamedInPlace)
{
    StartWithSample();
    ClickTab(1);
    ClickLine(0);
    Type(Name(), "");
    Press(Qt::Key_Home);
    QTest::keyClicks(&Name(), u"z"_qs);
    Texts offered;
    PrintToPdf(home / "friends.pdf", offered);
    Menu("MenuPrint2").Click();
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));

    // The main window keeps the renamed line where it was.
    EXPECT_EQ(Lines(), (Texts{"zAnn", "bob"}));
    EXPECT_EQ(offered, (Texts{"bob", "zAnn"}));
    Texts printed;
    for (const PdfWord& word : PdfText(home / "friends.pdf").Words)
        printed.push_back(word.Text);
    EXPECT_EQ(printed, (Texts{"Name", "bob", "Name", "zAnn"}));
}

TEST_F(Printing, WithoutPrinterTheCommandTellsHowToGetOne)
{
    TMVPrintUtils::ListPrinters = [] { return QStringList(); };
    StartWithSample();
    user.Message("Action aborted. No printer is installed.\nPlease first install a printer");
    Menu("MenuPrint2").Click();
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
}

} // namespace

} // namespace pelmora::test
