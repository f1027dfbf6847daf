#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/Font.h"

class QPlainTextEdit;

namespace pelmora {

struct TMVSettingsStorageForm;

/// The field editor: a value of several lines in a window of its own. F2 acts as OK.
class TFormEdit : public TForm {
    Q_OBJECT

public:
    /// The window takes its place from `placement`, and leaves it there when it hides.
    TFormEdit(TMVSettingsStorageForm& placement, const TFont& font, QWidget* owner = nullptr);

    /// Lines are separated by CR LF.
    QString GetLines() const;
    void SetLines(const QString& text);
    /// The value can be read and copied, but not changed.
    void SetReadOnly(bool readOnly);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    TMVSettingsStorageForm& placement_;
    QPlainTextEdit* memo_;
};

} // namespace pelmora
