#pragma once

#include "platform/ui/Dialogs.h"

class QPlainTextEdit;

namespace pelmora::inspector {

/// Edits a text of several lines for the inspector's editor.
class TAcStringsEditor : public TForm {
    Q_OBJECT

public:
    explicit TAcStringsEditor(QWidget* owner);

    /// False when the user cancels; lines are joined by CR LF.
    static bool Edit(QWidget* owner, QString& text);

private:
    QPlainTextEdit* memo_;
};

} // namespace pelmora::inspector
