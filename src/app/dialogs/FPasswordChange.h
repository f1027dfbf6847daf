#pragma once

#include "platform/ui/Dialogs.h"

class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace pelmora {

class TPasswordEdit;
class TZTPassword;

/// The wizard that sets, changes or removes a password. It changes the password only when it ends with OK.
class TFormPasswordChange : public TForm {
    Q_OBJECT

public:
    explicit TFormPasswordChange(TZTPassword& password, QWidget* owner = nullptr);

    void InitSteps();
    /// Throws for a wrong old or a short new password, and then stays on its step.
    void NextStep();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    enum TStep { stStart, stOldPassword, stChoice, stNewPassword, stRepeatPassword };

    void AddPage(const char* name, std::initializer_list<QWidget*> controls);
    TPasswordEdit* AddPasswordPage(const char* name, const QString& prompt, const QString& editName);
    void GoTo(TStep step, QWidget& control);
    void UpdateNextCaption();
    void Finish();

    TZTPassword& password_;
    TStep step_ = stStart;
    QStackedWidget* pages_;
    QPushButton* buttonNext_;
    QRadioButton* radioDefineNewPassword_;
    QRadioButton* radioDisablePassword_;
    TPasswordEdit* editOldPassword_;
    TPasswordEdit* editNewPassword1_;
    TPasswordEdit* editNewPassword2_;
};

} // namespace pelmora
