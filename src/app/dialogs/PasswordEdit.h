#pragma once

#include <QLineEdit>

namespace pelmora {

/// A box that hides its text, and beeps at a typed character that a password may not hold.
class TPasswordEdit : public QLineEdit {
    Q_OBJECT

public:
    TPasswordEdit(const QString& name, QWidget* parent);

    /// Overwrites the text with blanks.
    void Wipe();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace pelmora
