#include "app/dialogs/FEdit.h"

#include "platform/ui/Memo.h"
#include "platform/ui/Widgets.h"
#include "storage/ui/classMVSettingsStorageUtils.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace pelmora {

TFormEdit::TFormEdit(TMVSettingsStorageForm& placement, const TFont& font, QWidget* owner)
    : TForm(owner), placement_(placement), memo_(Named<QPlainTextEdit>("Memo", this))
{
    setObjectName(u"FormEdit"_qs);
    setWindowTitle(u"Edit"_qs);
    resize(346, 311);
    ApplyFont(*memo_, font);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setTabChangesFocus(true);
    memo_->setFocus();

    auto* panel = Named<QWidget>("Panel1", this);
    auto* cancel = Named<QPushButton>("ButtonCancel", u"&Cancel"_qs, panel);
    auto* ok = Named<QPushButton>("ButtonOK", u"&OK"_qs, panel);
    ok->setDefault(true);
    EndWith(cancel, mrCancel);
    EndWith(ok, mrOk);
    new QShortcut(Qt::Key_F2, this, ok, &QPushButton::click);

    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(10, 10, 10, 8);
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(memo_, 1);
    column->addWidget(panel);
}

QString TFormEdit::GetLines() const
{
    return MemoText(*memo_);
}

void TFormEdit::SetLines(const QString& text)
{
    FillMemo(*memo_, text);
}

void TFormEdit::SetReadOnly(bool readOnly)
{
    memo_->setReadOnly(readOnly);
}

void TFormEdit::FormShow()
{
    TMVSettingsStorageUtils::FormItemToForm(placement_, *this);
}

void TFormEdit::FormHide()
{
    TMVSettingsStorageUtils::FormToFormItem(*this, placement_);
}

} // namespace pelmora
