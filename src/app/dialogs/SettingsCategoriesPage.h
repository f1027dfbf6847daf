#pragma once

#include "app/dialogs/SettingsListPage.h"
#include "model/ClassCategories.h"
#include "model/ClassEntities.h"

class QCheckBox;
class QLineEdit;

namespace pelmora {

/// The page of the settings dialog that edits the categories.
class TSettingsCategoriesPage : public TSettingsListPage<TCategories, TCategory> {
public:
    /// A category that holds any of the items cannot be deleted.
    TSettingsCategoriesPage(TCategories& categories, const TEntities& items);

private:
    void ShowDetails(const TCategory& category) override;
    void SetUpNew(TCategory& category) override { category.Caption = category.Name; }
    QString DeleteRefusal(const TCategory& category) const override;

    const TEntities& items_;
    QLineEdit* name_;
    QLineEdit* caption_;
    QCheckBox* visible_;
};

} // namespace pelmora
