#pragma once

#include "app/exchange/FExchange.h"

namespace pelmora {

/// The window that turns the lines of a delimited text file into new items. It leaves the book as it is.
class TFormImport : public TFormExchange {
public:
    explicit TFormImport(const TZirozuzOvez& book, QWidget* owner = nullptr);

    /// The items of the last run. Those still here when the window has closed are wanted in the book.
    TEntities ImportedItems{true};

private:
    void FormShow() override;
    bool FormCloseQuery(TModalResult) override;
    std::optional<QString> ChooseFile(const QString& folder) override;
    void Start() override { ButtonImportClick(); }

    static TWording Wording();
    void ButtonImportClick();
    void LoadImportTemplate();
    void SaveImportTemplate() const;

    const TZirozuzOvez& book_;
};

} // namespace pelmora
