#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "platform/ui/Strings.h"
#include "print/MVPrintDocument.h"
#include "print/MVPrintPreview.h"
#include "print/PdfWords.h"
#include "storage/classZirozuzovezSettings.h"
#include "support/Raises.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <QPainter>

#include <functional>
#include <utility>

namespace pelmora::test {

namespace {

/// Counts the pixels of a part of the page, between the frame's edges, that are of a kind.
int CountPixels(const QImage& image, int top, int bottom, const std::function<bool(QColor)>& kind)
{
    int count = 0;
    for (int y = std::max(top, 5); y < std::min(bottom, image.height() - 5); ++y) {
        for (int x = 5; x < image.width() - 5; ++x)
            count += kind(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

bool Reddish(QColor colour)
{
    return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
}

bool Inked(QColor colour)
{
    return colour != Qt::white;
}

/// The smallest rectangle around every pixel that is not white, inside the frame.
QRect InkedArea(const QImage& image)
{
    QRect area;
    for (int y = 5; y < image.height() - 5; ++y) {
        for (int x = 5; x < image.width() - 5; ++x) {
            if (Inked(image.pixelColor(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class PrintDocument : public testing::Test {
protected:
    PrintDocument()
    {
        document.Items.AddFontName("Arial");
        document.Items.AddFontSize(20);
    }

    /// A page of its own for each text, at the same place.
    void AddPages(int count)
    {
        for (int page = 1; page <= count; ++page) {
            if (page > 1)
                document.Items.AddNewPage();
            document.Items.AddTextAt("Page" + std::to_string(page), 20, 30);
        }
    }

    TempFolder folder;
    TMVPrintDocument document;
};

TEST(PrintItems, TellLayoutFaults)
{
    TMVPrintItems items;
    EXPECT_EQ(ErrorOf([&] { items.LineHeight(); }), "Internal error: font size unknown");
    EXPECT_EQ(ErrorOf([&] { items.AppendToLastText("a"); }), "TMVPrintItems internal error 1");
    items.AddTextAt("a", 0, 0);
    items.AppendToLastText("b");
    EXPECT_EQ(items.GetTrailingText(), "ab");
    items.AddFontStyle(fsBold);
    EXPECT_EQ(items.GetTrailingText(), "");
    EXPECT_EQ(ErrorOf([&] { items.AppendToLastText("c"); }), "TMVPrintItems internal error 1");

    items.AddNewPage();
    items.AddNewPage();
    EXPECT_EQ(items.GetPageCount(), 3);
    items.Clear();
    EXPECT_EQ(items.GetPageCount(), 1);
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(PrintDocument, APreviewDrawsTheTextsOfItsPageInTheFontsSetBefore)
{
    document.Items.AddTextAt("one", 10, 10);
    document.Items.AddFontColor(clRed);
    document.Items.AddNewPage();
    document.Items.AddTextAt("two", 10, 100);
    document.Items.AddNewPage();
    document.Items.AddFontColor(clBlue);
    document.Items.AddTextAt("three", 10, 200);

    TMVPrintPreview preview(document);
    preview.NextPage();
    const QImage& page = preview.PageImage();
    ASSERT_EQ(page.size(), QSize(816, 1056));
    const auto mm = [](int millimetres) { return static_cast<int>(millimetres * 96 / 25.4); };
    EXPECT_GT(CountPixels(page, mm(95), mm(115), Reddish), 50);
    EXPECT_EQ(CountPixels(page, 0, mm(95), Inked), 0);
    EXPECT_EQ(CountPixels(page, mm(115), page.height(), Inked), 0);
    // The page is framed.
    EXPECT_EQ(PixelAt(page, 0, 500), clGray);
    EXPECT_EQ(PixelAt(page, page.width() - 1, 500), clBlack);

    preview.NextPage();
    EXPECT_EQ(preview.Page(), 2);
    preview.NextPage();
    EXPECT_EQ(preview.Page(), 2);
}

TEST_F(PrintDocument, AZoomedPreviewKeepsTheProportionsOfThePage)
{
    document.Items.AddTextAt("Proportions", 100, 100);
    TMVPrintPreview preview(document);
    preview.SetZoom(1.0);
    const QImage normal = preview.PageImage();
    preview.SetZoom(2.0);
    const QImage doubled = preview.PageImage();
    EXPECT_EQ(doubled.size(), normal.size() * 2);
    const QRect text = InkedArea(normal);
    const QRect zoomed = InkedArea(doubled);
    EXPECT_NEAR(zoomed.left(), 2 * text.left(), 2);
    EXPECT_NEAR(zoomed.top(), 2 * text.top(), 3);
    EXPECT_NEAR(zoomed.width(), 2 * text.width(), text.width() / 10);
    EXPECT_NEAR(zoomed.height(), 2 * text.height(), text.height() / 5);
}

TEST_F(PrintDocument, AScreenOfMorePixelsPerInchShowsPageAndTextLargerAlike)
{
    document.Items.AddTextAt("Proportions", 100, 100);
    const auto render = [&](int pixelsPerInch) {
        const int before = std::exchange(TZirozuzovezSettings::ScreenPixelsPerInch, pixelsPerInch);
        TMVPrintPreview preview(document);
        preview.SetZoom(1.0);
        TZirozuzovezSettings::ScreenPixelsPerInch = before;
        return preview.PageImage();
    };
    const QImage normal = render(96);
    const QImage fine = render(120);
    EXPECT_EQ(fine.width(), Round(normal.width() * 1.25));
    const QRect text = InkedArea(normal);
    const QRect larger = InkedArea(fine);
    EXPECT_NEAR(larger.left(), 1.25 * text.left(), 2);
    EXPECT_NEAR(larger.width(), 1.25 * text.width(), text.width() / 20);
}

TEST_F(PrintDocument, APageForAScaledScreenIsDrawnInItsPixels)
{
    document.Items.AddTextAt("Sharp", 100, 100);
    const auto render = [&](qreal ratio) {
        QImage image(QSize(document.Paper.GetWidthPixels(), document.Paper.GetHeightPixels()) * ratio,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        document.RenderPages(true, 0, painter, 0);
        return image;
    };
    const QImage normal = render(1);
    const QImage doubled = render(2);
    // The frame runs along the edges of the larger image, and the text has twice the pixels, not larger ones.
    EXPECT_EQ(PixelAt(doubled, 0, 1000), clGray);
    EXPECT_EQ(PixelAt(doubled, doubled.width() - 1, 1000), clBlack);
    // Inside the frame, whose lines are twice as wide too.
    const auto inked = [](const QImage& image, int frame) {
        return InkedArea(image.copy(image.rect().adjusted(frame, frame, -frame, -frame)))
            .translated(frame, frame);
    };
    const QRect text = inked(normal, 10);
    const QRect sharp = inked(doubled, 20);
    EXPECT_NEAR(sharp.left(), 2 * text.left(), 2);
    EXPECT_NEAR(sharp.width(), 2 * text.width(), text.width() / 10);
}

TEST_F(PrintDocument, TextsKeepTheirCharactersAsTheListGrowsAndRunsOn)
{
    // Long enough to fill the first block of characters, so that the texts after it start another, and a
    // text that runs on moves there whole.
    const std::string filler(1 << 20, 'f');
    TMVPrintItems& items = document.Items;
    items.AddTextAt("first", 1, 2);
    items.AddTextAt(filler.substr(0, filler.size() - 10), 3, 4);
    items.AppendToLastText("12345");
    items.AppendToLastText("6789012");
    items.AddFontName("Serif");
    items.AddTextAt("last", 5, 6);
    items.AppendToLastText(filler);

    std::vector<std::string> texts;
    for (int index = 0; index < items.Count(); ++index) {
        if (const TMVPrintItem item = items.Items(index);
            item.Kind == TMVPrintItem::pkText || item.Kind == TMVPrintItem::pkFontName)
            texts.push_back(item.Text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Arial", "first",
                                               filler.substr(0, filler.size() - 10) + "123456789012", "Serif",
                                               "last" + filler}));
    EXPECT_EQ(items.GetTrailingText(), "last" + filler);
    EXPECT_EQ(items.Items(items.Count() - 2).X, 5);
    EXPECT_EQ(items.Items(1).Size, 20);
    EXPECT_EQ(ErrorOf([&] { items.Items(items.Count()); }),
              "TMVPrintItems Items(index) out of range: " + std::to_string(items.Count()));
}

TEST_F(PrintDocument, PrintsARangeOfPagesIntoAPdfFile)
{
    AddPages(5);
    const std::filesystem::path file = folder / "pages.pdf";
    document.Print(TMVPrintUtils::PdfPrinterName(), file, 1, 2);

    const PdfText pdf(file);
    ASSERT_EQ(pdf.Pages.size(), 2u);
    EXPECT_NEAR(pdf.Pages[0].Width, 215.9, 0.5);
    EXPECT_NEAR(pdf.Pages[0].Height, 279.4, 0.5);
    ASSERT_EQ(pdf.Words.size(), 2u);
    EXPECT_EQ(pdf.Words[0].Text, "Page2");
    EXPECT_EQ(pdf.Words[0].Page, 0);
    EXPECT_NEAR(pdf.Words[0].X, 20, 1);
    EXPECT_NEAR(pdf.Words[0].Y, 30, 1);
    EXPECT_EQ(pdf.Words[1].Text, "Page3");
    EXPECT_EQ(pdf.Words[1].Page, 1);
}

TEST_F(PrintDocument, PrintsOnTheChosenPaperInTheChosenOrientation)
{
    AddPages(1);
    document.Paper.FormName = u"A4"_qs;
    document.Paper.Width = 21000;
    document.Paper.Height = 29700;
    document.Paper.Landscape = true;
    const std::filesystem::path file = folder / "a4.pdf";
    document.Print(TMVPrintUtils::PdfPrinterName(), file, 0, 0);

    const PdfText pdf(file);
    ASSERT_EQ(pdf.Pages.size(), 1u);
    EXPECT_NEAR(pdf.Pages[0].Width, 297, 0.5);
    EXPECT_NEAR(pdf.Pages[0].Height, 210, 0.5);
    EXPECT_NEAR(pdf.Find("Page1").X, 20, 1);
}

TEST_F(PrintDocument, NeverPrintsOverTheOpenBookNorWithoutPrinter)
{
    AddPages(1);
    TZirozuzOvez book;
    book.FileName = folder / "book.dat";
    WriteBytes(book.FileName, "%filetitle%Mine\r\n");
    EXPECT_EQ(
        ErrorOf([&] { document.Print(TMVPrintUtils::PdfPrinterName(), folder / "." / "book.dat", 0, 0); }),
        "Cannot write over the open address book: " + (folder / "." / "book.dat").string());
    EXPECT_EQ(ReadBytes(book.FileName), "%filetitle%Mine\r\n");

    TMVPrintUtils::ListPrinters = [] { return QStringList(); };
    EXPECT_EQ(ErrorOf([&] { document.Print(TMVPrintUtils::PdfPrinterName(), folder / "a.pdf", 0, 0); }),
              ToBytes(NoPrinterMessage()));
    TMVPrintUtils::ListPrinters = nullptr;
    EXPECT_FALSE(FileExists(folder / "a.pdf"));
}

} // namespace

} // namespace pelmora::test
