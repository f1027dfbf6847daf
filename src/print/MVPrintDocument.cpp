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
#include <string>
#include <tuple>

namespace pelmora {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kLineSpacing = 1.4;
constexpr std::size_t kTextBlockSize = 1 << 20;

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
    // In the painter's pixels, which on a scaled screen are larger than the page image's.
    const QSizeF size =
        QSizeF(painter.device()->width(), painter.device()->height()) / painter.device()->devicePixelRatioF();
    const int right = Round(size.width()) - 1;
    const int bottom = Round(size.height()) - 1;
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
    return u"Action aborted. No printer is installed.\rPlease first install a printer using the printer "
           u"settings of your desktop."_qs;
}

void TMVPrintItems::Append(const TMVPrintItem& item)
{
    TEntry entry{.Kind = static_cast<std::uint8_t>(item.Kind), .Style = 0, .Value = 0};
    switch (item.Kind) {
    case TMVPrintItem::pkPosition:
        entry.Value = static_cast<std::uint32_t>(positions_.size());
        positions_.Add({item.X, item.Y});
        break;
    case TMVPrintItem::pkText:
    case TMVPrintItem::pkFontName: entry.Value = AddText(item.Text); break;
    case TMVPrintItem::pkFontSize: entry.Value = static_cast<std::uint32_t>(item.Size); break;
    case TMVPrintItem::pkFontStyle: entry.Style = static_cast<std::uint8_t>(item.Style.toInt()); break;
    case TMVPrintItem::pkFontColor: entry.Value = item.Color.Value; break;
    case TMVPrintItem::pkNewPage: break;
    }
    entries_.Add(entry);
}

TMVPrintItem TMVPrintItems::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception("TMVPrintItems Items(index) out of range: " + std::to_string(index));
    const TEntry& entry = entries_[static_cast<std::size_t>(index)];
    TMVPrintItem item{.Kind = static_cast<TMVPrintItem::TKind>(entry.Kind)};
    switch (item.Kind) {
    case TMVPrintItem::pkPosition: std::tie(item.X, item.Y) = positions_[entry.Value]; break;
    case TMVPrintItem::pkText:
    case TMVPrintItem::pkFontName: item.Text = Text(texts_[entry.Value]); break;
    case TMVPrintItem::pkFontSize: item.Size = static_cast<int>(entry.Value); break;
    case TMVPrintItem::pkFontStyle: item.Style = TFontStyles::fromInt(entry.Style); break;
    case TMVPrintItem::pkFontColor: item.Color = entry.Value; break;
    case TMVPrintItem::pkNewPage: break;
    }
    return item;
}

void TMVPrintItems::ReserveText(std::size_t length)
{
    if (textBlocks_.empty() || textBlocks_.back().capacity() - textBlocks_.back().size() < length) {
        textBlocks_.emplace_back();
        textBlocks_.back().reserve(std::max(kTextBlockSize, length));
    }
}

std::uint32_t TMVPrintItems::AddText(std::string_view text)
{
    ReserveText(text.size());
    std::string& block = textBlocks_.back();
    texts_.Add({.Block = static_cast<std::uint32_t>(textBlocks_.size() - 1),
                .Offset = static_cast<std::uint32_t>(block.size()),
                .Length = static_cast<std::uint32_t>(text.size())});
    block += text;
    return static_cast<std::uint32_t>(texts_.size() - 1);
}

std::string_view TMVPrintItems::Text(const TTextSpan& span) const
{
    return std::string_view(textBlocks_[span.Block]).substr(span.Offset, span.Length);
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
    if (Count() == 0 || entries_.Last().Kind != TMVPrintItem::pkText)
        throw Exception("TMVPrintItems internal error 1");
    // The last text is the last in its block, and grows there or moves whole to a new block.
    TTextSpan& span = texts_.Last();
    if (textBlocks_.back().capacity() - textBlocks_.back().size() < text.size()) {
        const std::string joined = std::string(Text(span)).append(text);
        ReserveText(joined.size());
        span = {.Block = static_cast<std::uint32_t>(textBlocks_.size() - 1),
                .Offset = static_cast<std::uint32_t>(textBlocks_.back().size()),
                .Length = static_cast<std::uint32_t>(joined.size())};
        textBlocks_.back() += joined;
        return;
    }
    textBlocks_.back() += text;
    span.Length += static_cast<std::uint32_t>(text.size());
}

std::string TMVPrintItems::GetTrailingText() const
{
    int start = Count();
    while (start > 0 && entries_[static_cast<std::size_t>(start - 1)].Kind == TMVPrintItem::pkText)
        --start;
    std::string text;
    for (int index = start; index < Count(); ++index)
        text += Items(index).Text;
    return text;
}

void TMVPrintItems::Clear()
{
    pages_ = 1;
    entries_.Clear();
    positions_.Clear();
    texts_.Clear();
    textBlocks_.clear();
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
        const TMVPrintItem item = Items.Items(index);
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
