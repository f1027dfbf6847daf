#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace pelmora {

/// A paper form as a printer offers it: its name and its portrait size in thousandths of a millimetre.
struct TPaperForm {
    QString Name;
    int Width = 0;
    int Height = 0;
};

/// What the system offers to print on: its printers, and one more that writes PDF files, so that printing
/// works on a machine without a printer.
class TMVPrintUtils {
public:
    TMVPrintUtils() = delete;

    /// The name under which the PDF file output is listed.
    static QString PdfPrinterName();
    static bool IsPdfPrinter(const QString& printer) { return printer == PdfPrinterName(); }

    /// The system's printers, then the PDF file output.
    static QStringList Printers();
    static bool PrinterInstalled() { return !Printers().isEmpty(); }
    /// The printer that printing and the paper forms refer to: the one chosen last in this run, else the
    /// system's default, else the first of the list. Empty when there is none.
    static QString CurrentPrinter();
    static void SetCurrentPrinter(const QString& printer) { currentPrinter_ = printer; }
    /// In the printer's order; empty for a printer that is not listed.
    static std::vector<TPaperForm> Forms(const QString& printer);

    /// Stand in for the system's printers and their forms when set, as tests need a machine with none or
    /// with other ones.
    static inline std::function<QStringList()> ListPrinters;
    static inline std::function<std::vector<TPaperForm>(const QString& printer)> ListForms;

private:
    static inline QString currentPrinter_;
};

/// The paper forms of the current printer, the size of the chosen form in the chosen orientation, and lengths
/// in eight units, among them the zoomed screen pixels of the print preview.
class TMVPaperDimensions {
public:
    /// The codes of `ConvertUnits`.
    enum TUnit {
        uPixels,
        uTenthMM,
        uHundredthMM,
        uHundredthInch,
        uThousandthInch,
        uTwips,
        uPoints,
        uZoomedPixels
    };

    /// `resolution` is in pixels per inch. A code out of range leaves the value as it is, and so does the
    /// source `uZoomedPixels`.
    int ConvertUnits(int value, int resolution, int target, int source) const;

    /// Reads the names of the current printer's forms; false without a printer.
    bool LoadForms();
    /// Keeps the name and the orientation. False, keeping the old size, when the printer does not know the
    /// form or there is none.
    bool SelectForm(const QString& formName, bool landscape);

    /// In hundredths of a millimetre, in the chosen orientation.
    int GetWidth() const { return Landscape ? Height : Width; }
    int GetHeight() const { return Landscape ? Width : Height; }
    double GetWidthMM() const { return GetWidth() / 100.0; }
    double GetHeightMM() const { return GetHeight() / 100.0; }
    double GetWidthInch() const;
    double GetHeightInch() const;
    /// In zoomed screen pixels.
    int GetWidthPixels() const;
    int GetHeightPixels() const;
    /// The chosen form's position in the list of forms, from 1; 0 when it is not there.
    int GetPaperCode() const;

    /// The portrait size of the chosen form, in hundredths of a millimetre. A sheet of Letter until a form
    /// is chosen, so that a page always has a size.
    int Width = 21590;
    int Height = 27940;
    QStringList FormNames;
    QString FormName;
    bool Landscape = false;
    /// Of the preview's font at zoom 1.
    int ScreenFontResolution = 96;
    double Zoom = 1.0;
};

/// a × b / c, rounded to the nearest integer with halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace pelmora
