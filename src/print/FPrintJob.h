#pragma once

#include "platform/ui/Dialogs.h"

#include <filesystem>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace pelmora {

/// Asks where to print and which pages: a printer of the system, or a PDF file; all pages or a range.
class TFormPrintJob : public TForm {
public:
    /// The pages run from 1 to `pageCount`; all are chosen at first.
    explicit TFormPrintJob(int pageCount, QWidget* owner = nullptr);

    /// The chosen printer becomes the current one.
    bool Execute();

    QString Printer() const;
    /// Only for the PDF file output.
    std::filesystem::path FileName() const;
    /// All pages of the document as it is when it prints, whatever their number when the window opened.
    bool AllPages() const;
    int FromPage() const;
    int ToPage() const;

private:
    bool FormCloseQuery(TModalResult result) override;
    void ComboPrintersChange();
    void ButtonBrowseClick();

    int pageCount_;
    QComboBox* printers_;
    QLineEdit* fileName_;
    QPushButton* browse_;
    QRadioButton* allPages_;
    QRadioButton* somePages_;
    QSpinBox* fromPage_;
    QSpinBox* toPage_;
};

} // namespace pelmora
