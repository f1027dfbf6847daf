#include "print/MVPaperDimensions.h"

#include "platform/ui/Geometry.h"
#include "storage/classZirozuzovezSettings.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cstdint>

namespace pelmora {

namespace {

// Forms whose sides are this short or shorter are no paper.
constexpr int kShortestSide = 10;

/// The forms of the PDF output: the common sheets and envelopes, under the names that people know them by.
struct TPdfForm {
    const char* Name;
    QPageSize::PageSizeId Size;
};

constexpr TPdfForm kPdfForms[] = {
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
    {"Executive", QPageSize::ExecutiveStandard},
    {"Tabloid", QPageSize::Tabloid},
    {"Statement", QPageSize::Statement},
    {"A3", QPageSize::A3},
    {"A4", QPageSize::A4},
    {"A5", QPageSize::A5},
    {"A6", QPageSize::A6},
    {"B4 (JIS)", QPageSize::JisB4},
    {"B5 (JIS)", QPageSize::JisB5},
    {"Envelope #10", QPageSize::Envelope10},
    {"Envelope DL", QPageSize::EnvelopeDL},
    {"Envelope C5", QPageSize::EnvelopeC5},
    {"Envelope C6", QPageSize::EnvelopeC6},
    {"Envelope Monarch", QPageSize::EnvelopeMonarch},
};

TPaperForm MakeForm(const QString& name, const QPageSize& size)
{
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    return {name, Round(millimetres.width() * 1000), Round(millimetres.height() * 1000)};
}

int ScreenResolution()
{
    return TZirozuzovezSettings::ScreenPixelsPerInch;
}

} // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    std::int64_t numerator = std::int64_t{a} * b;
    std::int64_t denominator = c;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t half = denominator / 2;
    return static_cast<int>((numerator >= 0 ? numerator + half : numerator - half) / denominator);
}

QString TMVPrintUtils::PdfPrinterName()
{
    return u"PDF file"_qs;
}

QStringList TMVPrintUtils::Printers()
{
    if (ListPrinters)
        return ListPrinters();
    return QPrinterInfo::availablePrinterNames() << PdfPrinterName();
}

QString TMVPrintUtils::CurrentPrinter()
{
    const QStringList printers = Printers();
    if (printers.contains(currentPrinter_))
        return currentPrinter_;
    const QString systemDefault = ListPrinters ? QString() : QPrinterInfo::defaultPrinterName();
    if (printers.contains(systemDefault))
        return systemDefault;
    return printers.value(0);
}

std::vector<TPaperForm> TMVPrintUtils::Forms(const QString& printer)
{
    std::vector<TPaperForm> forms;
    if (!Printers().contains(printer))
        return forms;
    if (ListForms)
        return ListForms(printer);
    if (IsPdfPrinter(printer)) {
        for (const TPdfForm& form : kPdfForms)
            forms.push_back(MakeForm(QString::fromUtf8(form.Name), QPageSize(form.Size)));
        return forms;
    }
    for (const QPageSize& size : QPrinterInfo::printerInfo(printer).supportedPageSizes())
        forms.push_back(MakeForm(size.name(), size));
    return forms;
}

int TMVPaperDimensions::ConvertUnits(int value, int resolution, int target, int source) const
{
    if (source == target || source < uPixels || source >= uZoomedPixels || target < uPixels ||
        target > uZoomedPixels)
        return value;
    const int perInch[] = {resolution, 254, 2540, 100, 1000, 1440, 72};

    if (target == uZoomedPixels) {
        // Each unit is first taken to pixels, some of them times ten or a hundred to keep the precision.
        struct TStep {
            int Divisor;
            double Scale;
        };
        constexpr TStep kSteps[] = {{1, 1}, {254, 1}, {254, 10}, {10, 10}, {10, 100}, {144, 10}, {72, 1}};
        const int pixels = source == uPixels ? value : MulDiv(value, resolution, kSteps[source].Divisor);
        return Round(pixels * Zoom / kSteps[source].Scale);
    }
    if (target == uPixels)
        return MulDiv(value, resolution, perInch[source]);
    if (source == uPixels)
        return MulDiv(value, perInch[target], resolution);
    // Three conversions truncate where all others round.
    if (source == uHundredthMM && target == uTenthMM)
        return value / 10;
    if (source == uThousandthInch && target == uHundredthInch)
        return value / 10;
    if (source == uTwips && target == uPoints)
        return value / 20;
    return MulDiv(value, perInch[target], perInch[source]);
}

bool TMVPaperDimensions::LoadForms()
{
    FormNames.clear();
    if (!TMVPrintUtils::PrinterInstalled())
        return false;
    for (const TPaperForm& form : TMVPrintUtils::Forms(TMVPrintUtils::CurrentPrinter())) {
        if (form.Width > kShortestSide && form.Height > kShortestSide)
            FormNames << form.Name;
    }
    return true;
}

bool TMVPaperDimensions::SelectForm(const QString& formName, bool landscape)
{
    Landscape = landscape;
    FormName = formName;
    if (!TMVPrintUtils::PrinterInstalled())
        return false;
    // Stored names come back in lower case.
    for (const TPaperForm& form : TMVPrintUtils::Forms(TMVPrintUtils::CurrentPrinter())) {
        if (form.Name.compare(formName, Qt::CaseInsensitive) == 0) {
            Width = form.Width / 10;
            Height = form.Height / 10;
            return true;
        }
    }
    return false;
}

double TMVPaperDimensions::GetWidthInch() const
{
    return ConvertUnits(GetWidth(), ScreenResolution(), uThousandthInch, uHundredthMM) / 1000.0;
}

double TMVPaperDimensions::GetHeightInch() const
{
    return ConvertUnits(GetHeight(), ScreenResolution(), uThousandthInch, uHundredthMM) / 1000.0;
}

int TMVPaperDimensions::GetWidthPixels() const
{
    return ConvertUnits(GetWidth(), ScreenResolution(), uZoomedPixels, uHundredthMM);
}

int TMVPaperDimensions::GetHeightPixels() const
{
    return ConvertUnits(GetHeight(), ScreenResolution(), uZoomedPixels, uHundredthMM);
}

int TMVPaperDimensions::GetPaperCode() const
{
    for (int index = 0; index < FormNames.size(); ++index) {
        if (FormNames[index].compare(FormName, Qt::CaseInsensitive) == 0)
            return index + 1;
    }
    return 0;
}

} // namespace pelmora
