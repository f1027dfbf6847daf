#include "app/exchange/FImport.h"

#include "app/exchange/formats/Importer.h"
#include "platform/ui/Application.h"

namespace pelmora {

TFormImport::TFormImport(const TZirozuzOvez& book, QWidget* owner)
    : TFormExchange(Wording(), owner), book_(book)
{
    setObjectName(u"FormImport"_qs);
}

TFormImport::TWording TFormImport::Wording()
{
    return {
        .Caption = u"Zirozuzovez import"_qs,
        .OuterSize = {683, 495},
        .FileLabel = u"Input file"_qs,
        .FileEdit = "EditInputFile",
        .CategoryHelp = u"Specifies the category into which the input file is imported."_qs,
        .SeparatorHelp =
            u"Specifies which character is used for separating data fields in the input file."_qs,
        .QualifierHelp = u"Specifies which character is used to indicate the beginning and end of a record "
                         "field in the input file."_qs,
        .ListHelp = u"Use this listbox to specify in which order the attributes appear in the import file. "
                    "Change the order by using drag-and-drop if necessary.\n\n"
                    "Enable/check the attributes which you want to be imported, disable/uncheck the others. "
                    "Unchecked attributes are simply ignored.\n\n"
                    "Dummy fields can be added to skip certain fields in the input file. E.g. if you add a "
                    "dummy field at position two, the second field in the input file is not imported into "
                    "any addressbook attribute."_qs,
        .Placeholder = u"dummy"_qs,
        .StartButton = "ButtonImport",
        .StartCaption = u"Start Import"_qs,
    };
}

void TFormImport::FormShow()
{
    FillCategories(false);
    LoadImportTemplate();
}

bool TFormImport::FormCloseQuery(TModalResult)
{
    if (ImportedItems.Count() > 0) {
        const TModalResult answer =
            MessageDlg(u"Add the imported data to Zirozuzovez?\r"
                       "Yes = Close the import screen and add the imported data to Zirozuzovez\r"
                       "No = Close the import screen and lose the imported data\r"
                       "Cancel = Do not close the import screen"_qs,
                       mtConfirmation, {mrYes, mrNo, mrCancel});
        if (answer == mrCancel)
            return false;
        if (answer == mrNo)
            ImportedItems.Clear();
    }
    try {
        SaveImportTemplate();
    } catch (const std::exception&) {
        // The template is a convenience, and the book may well lie in a folder that cannot be written.
    }
    return true;
}

std::optional<QString> TFormImport::ChooseFile(const QString& folder)
{
    return ChooseFileToOpen(
        this, {.Title = u"Import file"_qs,
               .Filter = u"text files (*.txt; *.csv; *.asc)|*.csv; *.txt; *.asc|all files|*.*"_qs,
               .InitialDir = folder});
}

void TFormImport::ButtonImportClick()
{
    const TExchangeTemplate choices = Choices();
    if (!choices.Separator) {
        Complain(u"Please select a field Separator first"_qs);
        return;
    }
    if (!RequireCategory())
        return;
    const TWaitCursor hourglass;
    ImportedItems.Clear();
    ImportFile(choices, ImportedItems);
    ShowMessage(u"%1 items were imported."_qs.arg(ImportedItems.Count()));
}

void TFormImport::LoadImportTemplate()
{
    ShowTemplate(book_.ConfigFileName(), kImportTags);
}

void TFormImport::SaveImportTemplate() const
{
    // A book without a name has no place for one.
    if (!book_.FileName.empty())
        SaveTemplate(book_.ConfigFileName(), kImportTags, Choices());
}

} // namespace pelmora
