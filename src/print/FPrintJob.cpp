#include "print/FPrintJob.h"

#include "platform/system/Files.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"
#include "print/MVPaperDimensions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace pelmora {

namespace {

constexpr int kBrowseButtonWidth = 25;
constexpr int kFileNameWidth = 280;

/// The PDF file chosen last in this run.
QString& LastPdfFile()
{
    static QString file = QDir::home().filePath(u"addresses.pdf"_qs);
    return file;
}

} // namespace

TFormPrintJob::TFormPrintJob(int pageCount, QWidget* owner)
    : TForm(owner), pageCount_(pageCount), printers_(Named<QComboBox>("ComboPrinters")),
      fileName_(Named<QLineEdit>("EditFileName", LastPdfFile())),
      browse_(Named<QPushButton>("ButtonBrowse", u"..."_qs)),
      allPages_(Named<QRadioButton>("RadioAllPages", u"&All pages"_qs)),
      somePages_(Named<QRadioButton>("RadioPages", u"Pa&ges"_qs)), fromPage_(Named<QSpinBox>("SpinFromPage")),
      toPage_(Named<QSpinBox>("SpinToPage"))
{
    setWindowTitle(u"Print"_qs);

    printers_->addItems(TMVPrintUtils::Printers());
    printers_->setCurrentText(TMVPrintUtils::CurrentPrinter());
    browse_->setFixedWidth(kBrowseButtonWidth);
    browse_->setAutoDefault(false);
    auto* file = new QHBoxLayout;
    file->setSpacing(2);
    file->addWidget(fileName_);
    file->addWidget(browse_);
    auto* destination = new QFormLayout;
    destination->addRow(u"&Printer"_qs, printers_);
    auto* fileLabel = new QLabel(u"&File"_qs);
    fileLabel->setBuddy(fileName_);
    destination->addRow(fileLabel, file);

    for (QSpinBox* spin : {fromPage_, toPage_})
        spin->setRange(1, std::max(1, pageCount));
    fromPage_->setValue(1);
    toPage_->setValue(std::max(1, pageCount));
    allPages_->setChecked(true);
    auto* pages = new QHBoxLayout;
    pages->addWidget(somePages_);
    pages->addWidget(fromPage_);
    pages->addWidget(new QLabel(u"to"_qs));
    pages->addWidget(toPage_);
    pages->addStretch();
    auto* range = new QGroupBox(u"Print range"_qs);
    auto* rangeRows = new QVBoxLayout(range);
    rangeRows->addWidget(allPages_);
    rangeRows->addLayout(pages);

    auto* buttons = new QDialogButtonBox;
    EndWith(buttons->addButton(u"OK"_qs, QDialogButtonBox::AcceptRole), mrOk);
    EndWith(buttons->addButton(u"Cancel"_qs, QDialogButtonBox::RejectRole), mrCancel);

    fileName_->setMinimumWidth(kFileNameWidth);
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(destination);
    rows->addWidget(range);
    rows->addWidget(buttons);

    const auto choosePages = [this] { somePages_->setChecked(true); };
    connect(fromPage_, &QSpinBox::valueChanged, this, choosePages);
    connect(toPage_, &QSpinBox::valueChanged, this, choosePages);
    Connect(printers_, &QComboBox::currentIndexChanged, this, &TFormPrintJob::ComboPrintersChange);
    Connect(browse_, &QPushButton::clicked, this, &TFormPrintJob::ButtonBrowseClick);
    ComboPrintersChange();
}

bool TFormPrintJob::Execute()
{
    if (ShowModal() != mrOk)
        return false;
    TMVPrintUtils::SetCurrentPrinter(Printer());
    if (TMVPrintUtils::IsPdfPrinter(Printer()))
        LastPdfFile() = fileName_->text();
    return true;
}

QString TFormPrintJob::Printer() const
{
    return printers_->currentText();
}

std::filesystem::path TFormPrintJob::FileName() const
{
    return ToBytes(fileName_->text().trimmed());
}

bool TFormPrintJob::AllPages() const
{
    return allPages_->isChecked();
}

int TFormPrintJob::FromPage() const
{
    return allPages_->isChecked() ? 1 : fromPage_->value();
}

int TFormPrintJob::ToPage() const
{
    return allPages_->isChecked() ? std::max(1, pageCount_) : toPage_->value();
}

bool TFormPrintJob::FormCloseQuery(TModalResult result)
{
    if (result != mrOk)
        return true;
    if (FromPage() > ToPage()) {
        ShowMessage(u"The first page comes after the last."_qs);
        return false;
    }
    if (!TMVPrintUtils::IsPdfPrinter(Printer()))
        return true;
    if (FileName().empty()) {
        ShowMessage(u"Please choose a file for the PDF."_qs);
        return false;
    }
    // No is a chance to choose another name.
    return !FileExists(FileName()) ||
           MessageDlg(
               u"The file %1 already exists.\rDo you want to replace it?"_qs.arg(fileName_->text().trimmed()),
               mtConfirmation, {mrYes, mrNo}) == mrYes;
}

void TFormPrintJob::ComboPrintersChange()
{
    const bool toFile = TMVPrintUtils::IsPdfPrinter(Printer());
    fileName_->setEnabled(toFile);
    browse_->setEnabled(toFile);
}

void TFormPrintJob::ButtonBrowseClick()
{
    const QFileInfo current(fileName_->text());
    if (const std::optional<QString> file = ChooseFileToSave(this, {.Title = u"Print to file"_qs,
                                                                    .Filter = u"PDF files|*.pdf"_qs,
                                                                    .DefaultExt = u"pdf"_qs,
                                                                    .InitialDir = current.absolutePath(),
                                                                    .FileName = current.fileName(),
                                                                    // Asked once, when the window closes.
                                                                    .OverwritePrompt = false}))
        fileName_->setText(*file);
}

} // namespace pelmora
