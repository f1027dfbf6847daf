#pragma once

#include "platform/ui/Dialogs.h"

#include <string>

class QLineEdit;

namespace pelmora {

/// Asks for the name of a new category or attribute: letters, digits and underscores.
class TFormDialogName : public TForm {
    Q_OBJECT

public:
    /// On `mrOk` the name is normalised and not empty.
    static TModalResult AskName(QWidget* owner, const QString& prompt, std::string& name);

protected:
    bool FormCloseQuery(TModalResult result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFormDialogName(QWidget* owner, const QString& prompt);

    std::string Name() const;

    QLineEdit* edit_;
};

} // namespace pelmora
