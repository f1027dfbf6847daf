#include "app/dialogs/FPasswordChange.h"

#include "app/dialogs/PasswordEdit.h"
#include "platform/system/Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"
#include "storage/classZTPassword.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace pelmora {

namespace {

constexpr int kMaximumLength = 15;

/// Runs a check of the box's text, and empties the box when that throws.
template <class Check>
void CheckOrEmpty(TPasswordEdit& edit, Check check)
{
    try {
        check(ToBytes(edit.text()));
    } catch (...) {
        edit.setText({});
        edit.setFocus();
        throw;
    }
}

} // namespace

TFormPasswordChange::TFormPasswordChange(TZTPassword& password, QWidget* owner)
    : TForm(owner), password_(password), pages_(Named<QStackedWidget>("PageControl", this))
{
    setObjectName(u"FormPasswordChange"_qs);
    SetPosition(poScreenCenter);
    setWindowTitle(u"Change password settings"_qs);

    editOldPassword_ =
        AddPasswordPage("TabOldPassword", u"Enter your existing password:"_qs, u"EditOldPassword"_qs);
    radioDefineNewPassword_ =
        Named<QRadioButton>("RadioDefineNewPassword", u"I want to define a &new password"_qs);
    radioDisablePassword_ =
        Named<QRadioButton>("RadioDisablePassword", u"I want to &disable the password option"_qs);
    AddPage("TabChoice", {radioDefineNewPassword_, radioDisablePassword_});
    editNewPassword1_ =
        AddPasswordPage("TabNewPassword1", u"Enter your new password:"_qs, u"EditNewPassword1"_qs);
    editNewPassword2_ = AddPasswordPage("TabNewPassword2", u"Enter your new password one more time:"_qs,
                                        u"EditNewPassword2"_qs);
    editNewPassword1_->setMaxLength(kMaximumLength);
    editNewPassword2_->setMaxLength(kMaximumLength);
    pages_->setMinimumWidth(297);

    auto* panel = Named<QWidget>("PanelBottom", this);
    // In the order they stand, which is the order of the Tab key.
    auto* cancel = Named<QPushButton>("ButtonCancel", u"&Cancel"_qs, panel);
    buttonNext_ = Named<QPushButton>("ButtonNext", panel);
    buttonNext_->setDefault(true);
    Connect(buttonNext_, &QPushButton::clicked, this, &TFormPasswordChange::NextStep);
    Connect(radioDisablePassword_, &QRadioButton::toggled, this, &TFormPasswordChange::UpdateNextCaption);
    EndWith(cancel, mrCancel);

    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins({});
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(buttonNext_);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(pages_);
    column->addWidget(panel);
}

void TFormPasswordChange::AddPage(const char* name, std::initializer_list<QWidget*> controls)
{
    auto* page = Named<QWidget>(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 4, 0, 12);
    for (QWidget* control : controls)
        column->addWidget(control);
    pages_->addWidget(page);
}

TPasswordEdit* TFormPasswordChange::AddPasswordPage(const char* name, const QString& prompt,
                                                    const QString& editName)
{
    auto* edit = new TPasswordEdit(editName, nullptr);
    AddPage(name, {new QLabel(prompt), edit});
    return edit;
}

void TFormPasswordChange::FormShow()
{
    InitSteps();
    NextStep();
}

void TFormPasswordChange::FormHide()
{
    for (TPasswordEdit* edit : {editOldPassword_, editNewPassword1_, editNewPassword2_})
        edit->Wipe();
}

void TFormPasswordChange::InitSteps()
{
    radioDefineNewPassword_->setChecked(true);
    step_ = password_.HasPassword() ? stStart : stOldPassword;
}

void TFormPasswordChange::NextStep()
{
    switch (step_) {
    case stStart: return GoTo(stOldPassword, *editOldPassword_);
    case stOldPassword:
        CheckOrEmpty(*editOldPassword_, [this](std::string_view text) { password_.RequirePassword(text); });
        return GoTo(stChoice, *radioDefineNewPassword_);
    case stChoice:
        if (radioDefineNewPassword_->isChecked())
            return GoTo(stNewPassword, *editNewPassword1_);
        password_.RemovePassword();
        return SetModalResult(mrOk);
    case stNewPassword:
        CheckOrEmpty(*editNewPassword1_, &TZTPassword::CheckLength);
        return GoTo(stRepeatPassword, *editNewPassword2_);
    case stRepeatPassword: return Finish();
    }
}

void TFormPasswordChange::GoTo(TStep step, QWidget& control)
{
    step_ = step;
    pages_->setCurrentWidget(control.parentWidget());
    control.setFocus();
    UpdateNextCaption();
}

void TFormPasswordChange::UpdateNextCaption()
{
    const bool last = step_ == stRepeatPassword || radioDisablePassword_->isChecked();
    buttonNext_->setText(last ? u"&Finish"_qs : u"Next &>>"_qs);
}

void TFormPasswordChange::Finish()
{
    const std::string first = ToBytes(editNewPassword1_->text());
    if (Trim(first) != Trim(ToBytes(editNewPassword2_->text()))) {
        ShowMessage(u"Error: the two entries for the new password are unequal.\r"
                    "Setting the new password failed."_qs);
        return SetModalResult(mrCancel);
    }
    password_.SetPassword(first);
    SetModalResult(mrOk);
}

} // namespace pelmora
