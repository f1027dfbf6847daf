#include "app/dialogs/SettingsCommand.h"

#include "app/dialogs/FSettings.h"

namespace pelmora {

bool EditSettings(QWidget* owner, TZirozuzOvez& document, TSettingsPage page)
{
    TFormSettings dialog(owner, document);
    if (dialog.ShowPage(page == spAttributes, page == spCategories, page == spDisplay) != mrOk)
        return false;
    // The dialog offers a read-only book no change of its own, and the book takes none.
    if (document.ReadOnly)
        return dialog.DisplayChanged();
    if (dialog.AttributesChanged())
        Attributes->Assign(dialog.AttributesCopy);
    if (dialog.CategoriesChanged())
        Categories->Assign(dialog.CategoriesCopy);
    if (dialog.GeneralChanged()) {
        document.FileTitle = dialog.FileTitle;
        document.CountListAtt = dialog.CountListAtt;
    }
    const bool bookChanged =
        dialog.AttributesChanged() || dialog.CategoriesChanged() || dialog.GeneralChanged();
    if (bookChanged)
        document.SetModified();
    return bookChanged || document.NeedsSave() || dialog.DisplayChanged();
}

} // namespace pelmora
