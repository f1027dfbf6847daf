#include "app/dialogs/FPasswordVerify.h"

#include "app/dialogs/PasswordEdit.h"
#include "platform/ui/Widgets.h"
#include "services/DesktopWindows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

TFormPasswordVerify::TFormPasswordVerify(QWidget* owner)
    : TForm(owner), editPassword_(new TPasswordEdit(u"EditPassword"_qs, this)),
      labelFileName_(Named<QLabel>("LabelFileName"))
{
    setObjectName(u"FormPasswordVerify"_qs);
    SetPosition(poScreenCenter);
    auto* prompt = Named<QLabel>("Label1", u"Enter password:"_qs);
    QFont bold = font();
    bold.setBold(true);
    prompt->setFont(bold);
    editPassword_->setMinimumWidth(313);
    labelFileName_->setTextFormat(Qt::PlainText);

    auto* ok = Named<QPushButton>("ButtonOK", u"OK"_qs, this);
    auto* cancel = Named<QPushButton>("ButtonCancel", u"Cancel"_qs, this);
    ok->setDefault(true);
    EndWith(ok, mrOk);
    EndWith(cancel, mrCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(prompt);
    column->addWidget(editPassword_);
    column->addLayout(buttons);
    column->addWidget(labelFileName_);
}

TFormPasswordVerify::~TFormPasswordVerify()
{
    editPassword_->Wipe();
}

TModalResult TFormPasswordVerify::Execute(const QString& caption, const QString& fileName)
{
    setWindowTitle(caption);
    labelFileName_->setText(u"File: "_qs + fileName);
    return ShowModal();
}

QString TFormPasswordVerify::GetPassword() const
{
    return editPassword_->text();
}

void TFormPasswordVerify::FormShow()
{
    editPassword_->setText({});
    editPassword_->setFocus();
}

void TFormPasswordVerify::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    ForceForeground(*this);
}

} // namespace pelmora
