#pragma once

#include "model/ClassZirozuzovez.h"
#include "platform/ui/Dialogs.h"

class QCheckBox;
class QRadioButton;
class QTabWidget;

namespace pelmora {

class TSettingsAttributesPage;
class TSettingsCategoriesPage;
class TSettingsDisplayPage;

/// The settings dialog. It edits copies of the open book's definitions and title, which its caller takes over
/// after `mrOk`; the preferences it writes itself, on OK.
class TFormSettings : public TForm {
    Q_OBJECT

public:
    TFormSettings(QWidget* owner, TZirozuzOvez& document);

    TCategories CategoriesCopy;
    TAttributes AttributesCopy;
    std::string FileTitle;
    int CountListAtt;

    /// Shows the dialog modally at the first page asked for, or else at the one used last.
    TModalResult ShowPage(bool attributes, bool categories, bool display);

    bool GeneralChanged() const { return generalChanged_; }
    bool CategoriesChanged() const;
    bool AttributesChanged() const;
    bool DisplayChanged() const;

protected:
    bool FormCloseQuery(TModalResult result) override;
    void FormHide() override;

private:
    QWidget* CreateGeneralPage();
    QWidget* CreateMiscPage();
    QWidget* CreateBottomPanel();
    QAbstractButton* CreateEndButton(const QString& caption, TModalResult result);
    bool CheckCaptions();
    void StorePreferences();

    TZirozuzOvez& document_;
    QTabWidget* pages_;
    TSettingsCategoriesPage* categoriesPage_;
    TSettingsAttributesPage* attributesPage_;
    TSettingsDisplayPage* displayPage_;
    QRadioButton* radioIniFile_ = nullptr;
    QRadioButton* radioCallto_ = nullptr;
    QCheckBox* checkCopyNames_ = nullptr;
    bool generalChanged_ = false;
};

} // namespace pelmora
