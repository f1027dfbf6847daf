#include "app/exchange/FExport.h"

#include "app/exchange/Exporter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace pelmora {

namespace {

constexpr struct {
    TExportForm Form;
    const char* Name;
    const char* Caption;
} kRadios[] = {
    {efCsv, "RadioCSV", "CSV file"},
    {efXml, "RadioXML", "XML file"},
    {efHtml, "RadioHTML", "HTML file"},
    {efText, "RadioText", "Text file"},
};

} // namespace

TFormExport::TFormExport(const TZirozuzOvez& book, std::string_view homePage, QWidget* owner)
    : TFormExchange(Wording(), owner), book_(book), homePage_(homePage), forms_(new QButtonGroup(this))
{
    setObjectName(u"FormExport"_qs);
    auto* row = new QHBoxLayout;
    for (const auto& radio : kRadios) {
        auto* button = Named<QRadioButton>(radio.Name, ToQString(radio.Caption), this);
        button->setChecked(radio.Form == efCsv);
        forms_->addButton(button, radio.Form);
        row->addWidget(button);
    }
    AddTopRow(u"Export to"_qs, row);
    Connect(forms_, &QButtonGroup::idClicked, this, &TFormExport::RadioFileTypeClick);
}

TFormExport::TWording TFormExport::Wording()
{
    return {
        .Caption = u"Zirozuzovez export"_qs,
        .OuterSize = {680, 494},
        .FileLabel = u"Output file:"_qs,
        .FileEdit = "EditOutputFile",
        .CategoryHelp = u"Specifies the category which is exported to the output file."_qs,
        .SeparatorHelp =
            u"Specifies which character is used for separating data fields in the CSV output file."_qs,
        .QualifierHelp = u"Specifies which character is used to indicate the beginning and end of a record "
                         "field in the CSV output file."_qs,
        .ListHelp = u"Use this listbox to specify in which order the attributes appear in the output file. "
                    "Change the order by using drag-and-drop if necessary.\n\n"
                    "Enable/check the attributes which you want to be exported, disable/uncheck the others. "
                    "Unchecked attributes are simply ignored.\n\n"
                    "Empty fields can be added to create empty fields in the CSV output file. E.g. if you "
                    "add a empty field at position two, an empty string is exported to that position."_qs,
        .Placeholder = u"empty"_qs,
        .StartButton = "ButtonExport",
        .StartCaption = u"Start Export"_qs,
    };
}

void TFormExport::FormShow()
{
    FillCategories(true);
    LoadExportTemplate();
    RadioFileTypeClick();
}

std::optional<QString> TFormExport::ChooseFile(const QString& folder)
{
    return ChooseFileToSave(this, {.Title = u"Export to comma separated file"_qs,
                                   .Filter = u"text/ascii files (*.txt; *.csv; *.asc, *.xml)|"
                                             "*.csv; *.txt; *.asc; *.xml|all files|*.*"_qs,
                                   .InitialDir = folder,
                                   .OverwritePrompt = false});
}

TExportForm TFormExport::ChosenForm() const
{
    return static_cast<TExportForm>(forms_->checkedId());
}

std::string TFormExport::MakeExportFileName() const
{
    return ExportFileName(FileName(), ChosenForm());
}

void TFormExport::RadioFileTypeClick()
{
    EnableDelimiters(ChosenForm() == efCsv);
    SetFileName(MakeExportFileName());
}

void TFormExport::ButtonExportClick()
{
    if (!RequireCategory())
        return;
    TExchangeTemplate choices = Choices();
    choices.File = MakeExportFileName();
    const TWaitCursor hourglass;
    ProcessMessages();
    const int count = ExportFile(book_, choices, ChosenForm(), homePage_);
    ShowMessage(u"%1 items were exported.\rto file: "_qs.arg(count) + ToQString(choices.File));
}

void TFormExport::LoadExportTemplate()
{
    ShowTemplate(TZirozuzOvez::ExportSettingsFileName(), kExportTags);
    forms_->button(ExportFormOf(FileName()))->setChecked(true);
}

void TFormExport::SaveExportTemplate() const
{
    SaveTemplate(TZirozuzOvez::ExportSettingsFileName(), kExportTags, Choices());
}

} // namespace pelmora
