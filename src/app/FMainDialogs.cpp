#include "app/FMain.h"

#include "app/dialogs/FAbout.h"
#include "app/dialogs/FPasswordChange.h"
#include "app/dialogs/WebPages.h"
#include "app/exchange/FExport.h"
#include "app/exchange/FImport.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Strings.h"

namespace pelmora {

namespace {

/// True, once the user has heard why, when the book cannot keep what the command would change.
bool RefuseReadOnly(const TZirozuzOvez& book, const QString& refusal)
{
    if (!book.ReadOnly)
        return false;
    Beep();
    ShowMessage(ToQString(book.FileName.filename().native()) + u" is read-only: "_qs + refusal +
                u".\rTo change it, first save it under another name using file/save as."_qs);
    return true;
}

} // namespace

void TFormMain::MenuPasswordClick()
{
    CommitEdits();
    if (RefuseReadOnly(book_, u"its password cannot be changed"_qs))
        return;
    const TZTPassword password = book_.Password;
    const bool modified = book_.Modified;
    if (TFormPasswordChange(book_.Password, this).ShowModal() != mrOk)
        return;
    try {
        book_.SetModified();
        SaveFile();
    } catch (...) {
        // The user hears that the change failed, so no later save may lock the book with the new password.
        book_.Password = password;
        book_.Modified = modified;
        throw;
    }
    ShowMessage(u"Password settings have been changed successfully."_qs);
}

void TFormMain::ShowSettingsDialog(TSettingsPage page)
{
    if (AskSaveChanges(u"Save changes before going to settings?"_qs) && EditSettings(this, book_, page))
        RebuildFromDocument();
}

void TFormMain::MenuImportClick()
{
    if (RefuseReadOnly(book_, u"nothing can be imported into it"_qs))
        return;
    if (!AskSaveChanges(u"Save changes before continuing with import?"_qs))
        return;
    TFormImport form(book_, this);
    form.ShowModal();
    if (form.ImportedItems.Count() == 0)
        return;
    book_.Entities.AddAllFrom(form.ImportedItems);
    book_.SetModified();
    RebuildFromDocument();
}

void TFormMain::MenuExportClick()
{
    if (AskSaveChanges(u"Save changes before continuing with export?"_qs))
        TFormExport(book_, WebPageAddress(wpHome), this).ShowModal();
}

void TFormMain::About1Click()
{
    TFormAbout(*chrome_.PanelMain, this).ShowModal();
}

} // namespace pelmora
