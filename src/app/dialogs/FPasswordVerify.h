#pragma once

#include "platform/ui/Dialogs.h"

class QLabel;

namespace pelmora {

class TPasswordEdit;

/// Asks for the password of a protected book.
class TFormPasswordVerify : public TForm {
    Q_OBJECT

public:
    explicit TFormPasswordVerify(QWidget* owner = nullptr);
    ~TFormPasswordVerify() override;

    TModalResult Execute(const QString& caption, const QString& fileName);
    QString GetPassword() const;

protected:
    void FormShow() override;
    void showEvent(QShowEvent* event) override;

private:
    TPasswordEdit* editPassword_;
    QLabel* labelFileName_;
};

} // namespace pelmora
