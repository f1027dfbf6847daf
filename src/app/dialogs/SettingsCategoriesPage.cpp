#include "app/dialogs/SettingsCategoriesPage.h"

#include "app/dialogs/SettingsControls.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pelmora {

namespace {

constexpr int kMaxCaptionLength = 20;
constexpr int kFewestCategories = 2;

} // namespace

TSettingsCategoriesPage::TSettingsCategoriesPage(TCategories& categories, const TEntities& items)
    : TSettingsListPage(categories, {u"category"_qs, "ListBoxCategories", "ButtonAddCategory",
                                     "ButtonDeleteCategory", "ScrollBoxCategories"}),
      items_(items)
{
    setObjectName(u"TabCategories"_qs);
    name_ = AddReadOnlyRow(Form(), u"Name"_qs, "EditCategoryName");
    caption_ = AddEditRow(Form(), u"Caption"_qs, "EditCategoryCaption");
    visible_ = AddCheckRow(Form(), u"Visible"_qs, "CheckCategoryVisible");
    Bind(caption_, &QLineEdit::textChanged, &TCategory::Caption, SingleLineText);
    Bind(visible_, &QCheckBox::toggled, &TCategory::Visible, &QCheckBox::isChecked);
}

void TSettingsCategoriesPage::ShowDetails(const TCategory& category)
{
    name_->setText(ToShownText(NormaliseName(category.Name)));
    SetLimitedText(*caption_, category.Caption, kMaxCaptionLength);
    visible_->setChecked(category.Visible);
}

QString TSettingsCategoriesPage::DeleteRefusal(const TCategory& category) const
{
    if (category.Fixed)
        return u"This category is fixed\rand can not be removed."_qs;
    if (items_.AnyInCategory(category.Name))
        return u"Can not remove this category since it contains items."_qs;
    if (List().Count() <= kFewestCategories)
        return u"Can not remove category: \rnot enough categories left."_qs;
    return {};
}

} // namespace pelmora
