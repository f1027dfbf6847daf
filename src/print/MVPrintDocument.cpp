#include "print/MVPrintDocument.h"

#include "model/ClassZirozuzovez.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Strings.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace pelmora {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kLineSpacing = 1.4;

/// The font that the items set so far make, at a resolution in pixels per inch.
struct TPrintFont {
    std::string Name;
    int Size = 0;
    TFontStyles Style = {};
    TColor Color = clBlack;

    QFont ToQFont(int resolution) const
    {
        QFont font = MakeFont(ToQString(Name), 1, Style).ToQFont();
        font.setPixelSize(std::max(1, Round(Size * resolution / kPointsPerInch)));
        return font;
    }
};

// The page sits on the preview like a sheet on a desk: lit from the top left, with a shadow to the right and
// below.
void FramePage(QPainter& painter)
{
    TCanvas canvas(painter);
    const int right = painter.device()->width() - 1;
    const int bottom = painter.device()->height() - 1;
    canvas.Pen = {clGray, 2};
    canvas.MoveTo(0, bottom);
    canvas.LineTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.Pen = {clBlack, 5};
    canvas.MoveTo(right, 2);
    canvas.LineTo(right, bottom);
    canvas.LineTo(2, bottom);
}

void RefuseOpenBook(const std::filesystem::path& file)
{
    if (ZirozuzOvez && !ZirozuzOvez->FileName.empty() && SameFile(file, ZirozuzOvez->FileName))
        throw Exception("Cannot write over the open address book: " + file.string());
}

} // namespace

QString NoPrinterMessage()
{
    return u"Action aborted. No printer is installed.\rPlease first install a printer using the Windows "
           u"control panel."_qs;
}

int TMVPrintItems::AddNewPage()
{
    Append({.Kind = TMVPrintItem::pkNewPage});
    ++pages_;
    return Count() - 1;
}

void TMVPrintItems::AddFontSize(int points)
{
    Append({.Kind = TMVPrintItem::pkFontSize, .Size = points});
    fontSize_ = points;
}

void TMVPrintItems::AddTextAt(std::string_view text, double x, double y)
{
    Append({.Kind = TMVPrintItem::pkPosition, .X = x, .Y = y});
    Append({.Kind = TMVPrintItem::pkText, .Text = std::string(text)});
}

void TMVPrintItems::AppendToLastText(std::string_view text)
{
    if (items_.empty() || items_.back().Kind != TMVPrintItem::pkText)
        throw Exception("TMVPrintItems internal error 1");
    items_.back().Text += text;
}

std::string TMVPrintItems::GetTrailingText() const
{
    auto start = items_.end();
    while (start != items_.begin() && std::prev(start)->Kind == TMVPrintItem::pkText)
        --start;
    std::string text;
    for (auto item = start; item != items_.end(); ++item)
        text += item->Text;
    return text;
}

void TMVPrintItems::Clear()
{
    pages_ = 1;
    items_.clear();
}

double TMVPrintItems::LineHeight() const
{
    if (fontSize_ < 1)
        throw Exception("Internal error: font size unknown");
    return fontSize_ * kLineSpacing * kMillimetresPerInch / kPointsPerInch;
}

void TMVPrintDocument::RenderPages(bool toPreview, int first, QPainter& painter, int last,
                                   QPagedPaintDevice* printer) const
{
    // Pixels per millimetre, and the font's pixels per inch.
    double scaleX = 0;
    double scaleY = 0;
    int fontResolution = 0;
    if (toPreview) {
        scaleX = Paper.GetWidthPixels() * 100.0 / Paper.GetWidth();
        scaleY = Paper.GetHeightPixels() * 100.0 / Paper.GetHeight();
        fontResolution = Round(Paper.ScreenFontResolution * Paper.Zoom);
        FramePage(painter);
    } else {
        // The page layout spans the whole sheet, so the painter's origin is the paper's corner and there is
        // no offset of a printable area to take off.
        const QPaintDevice& device = *painter.device();
        scaleX = device.logicalDpiX() / kMillimetresPerInch;
        scaleY = device.logicalDpiY() / kMillimetresPerInch;
        fontResolution = device.logicalDpiY();
    }

    TPrintFont font;
    QPointF point;
    int page = 0;
    for (int index = 0; index < Items.Count(); ++index) {
        const TMVPrintItem& item = Items.Items(index);
        switch (item.Kind) {
        case TMVPrintItem::pkPosition: point = {item.X, item.Y}; break;
        case TMVPrintItem::pkText:
            if (first <= page && page <= last) {
                const QFont qfont = font.ToQFont(fontResolution);
                painter.setFont(qfont);
                painter.setPen(ToQColor(font.Color));
                const QPoint topLeft(Round(point.x() * scaleX), Round(point.y() * scaleY));
                painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), ToQString(item.Text));
            }
            break;
        case TMVPrintItem::pkFontSize: font.Size = item.Size; break;
        case TMVPrintItem::pkFontName: font.Name = item.Text; break;
        case TMVPrintItem::pkFontStyle: font.Style = item.Style; break;
        case TMVPrintItem::pkFontColor: font.Color = item.Color; break;
        case TMVPrintItem::pkNewPage:
            ++page;
            if (page > last)
                return;
            if (printer && page > first)
                printer->newPage();
            break;
        }
    }
}

QPageLayout TMVPrintDocument::SetupPrinter() const
{
    if (!TMVPrintUtils::PrinterInstalled())
        throw Exception(ToBytes(NoPrinterMessage()));
    const QPageSize size(QSizeF(Paper.Width / 100.0, Paper.Height / 100.0), QPageSize::Millimeter,
                         Paper.FormName, QPageSize::ExactMatch);
    return QPageLayout(size, Paper.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

void TMVPrintDocument::Print(const QString& printerName, const std::filesystem::path& pdfFile, int first,
                             int last) const
{
    const QPageLayout layout = SetupPrinter();
    if (TMVPrintUtils::IsPdfPrinter(printerName)) {
        RefuseOpenBook(pdfFile);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setCreator(u"Pelmora"_qs);
            writer.setPageLayout(layout);
            QPainter painter;
            if (!painter.begin(&writer))
                throw Exception("The PDF file could not be started.");
            RenderPages(false, first, painter, last, &writer);
        }
        // Written in memory first, so that a failure leaves the old file.
        ReplaceFile(pdfFile, std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.size())));
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    // Qt quietly writes a PDF file instead of a printer that it cannot find.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        throw Exception("The printer " + ToBytes(printerName) + " is not available.");
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception("The printer " + ToBytes(printerName) + " could not be started.");
    RenderPages(false, first, painter, last, &printer);
    if (!painter.end())
        throw Exception("The printer " + ToBytes(printerName) + " did not take the pages.");
}

} // namespace pelmora
