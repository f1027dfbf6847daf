#include "app/dialogs/FDialogName.h"

#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"
#include "storage/ConstantsZirozuzovez.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pelmora {

namespace {

constexpr int kMaxNameLength = 20;
constexpr int kEditWidth = 280;

bool IsNameCharacter(QChar character)
{
    return character.unicode() < 0x80 && (character.isLetterOrNumber() || character == u'_');
}

} // namespace

TFormDialogName::TFormDialogName(QWidget* owner, const QString& prompt)
    : TForm(owner), edit_(Named<QLineEdit>("Edit", this))
{
    setObjectName(u"FormDialogName"_qs);
    setWindowTitle(u"Zirozuzovez dialog"_qs);
    auto* label = Named<QLabel>("Labeldescription", prompt);
    QFont bold = font();
    bold.setBold(true);
    label->setFont(bold);
    label->setWordWrap(true);
    edit_->setMaxLength(kMaxNameLength);
    edit_->setMinimumWidth(kEditWidth);
    edit_->installEventFilter(this);

    auto* ok = Named<QPushButton>("ButtonOK", u"&OK"_qs, this);
    auto* cancel = Named<QPushButton>("ButtonCancel", u"&Cancel"_qs, this);
    ok->setDefault(true);
    EndWith(ok, mrOk);
    EndWith(cancel, mrCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    setTabOrder(cancel, ok);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(label);
    column->addWidget(edit_);
    column->addLayout(buttons);
}

TModalResult TFormDialogName::AskName(QWidget* owner, const QString& prompt, std::string& name)
{
    TFormDialogName dialog(owner, prompt);
    if (dialog.ShowModal() != mrOk || dialog.Name().empty())
        return mrCancel;
    name = dialog.Name();
    return mrOk;
}

std::string TFormDialogName::Name() const
{
    return NormaliseName(ToBytes(edit_->text()));
}

bool TFormDialogName::FormCloseQuery(TModalResult result)
{
    // Pasted text has not passed the key filter.
    const QString name = ToQString(Name());
    if (result != mrOk || std::ranges::all_of(name, IsNameCharacter))
        return true;
    Beep();
    ShowMessage(name + u" is not a valid name."_qs);
    return false;
}

bool TFormDialogName::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto& key = static_cast<QKeyEvent&>(*event);
    const auto unwanted = [](QChar character) { return character.isPrint() && !IsNameCharacter(character); };
    return std::ranges::any_of(key.text(), unwanted);
}

} // namespace pelmora
