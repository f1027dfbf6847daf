#pragma once

#include "app/exchange/FExchange.h"
#include "app/exchange/formats/Writers.h"

class QButtonGroup;

namespace pelmora {

/// The window that writes the items of a category to a CSV, XML, HTML or text file.
class TFormExport : public TFormExchange {
public:
    /// `homePage` is the program's address on the web, which exported pages name.
    TFormExport(const TZirozuzOvez& book, std::string_view homePage, QWidget* owner = nullptr);

private:
    void FormShow() override;
    void FormHide() override { SaveExportTemplate(); }
    std::optional<QString> ChooseFile(const QString& folder) override;
    void Start() override { ButtonExportClick(); }

    static TWording Wording();
    TExportForm ChosenForm() const;
    std::string MakeExportFileName() const;
    void RadioFileTypeClick();
    void ButtonExportClick();
    void LoadExportTemplate();
    void SaveExportTemplate() const;

    const TZirozuzOvez& book_;
    std::string homePage_;
    QButtonGroup* forms_;
};

} // namespace pelmora
