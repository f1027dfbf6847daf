#include "app/dialogs/PasswordEdit.h"

#include "platform/ui/Dialogs.h"

#include <QKeyEvent>

#include <algorithm>

namespace pelmora {

namespace {

bool IsPasswordText(const QString& text)
{
    return std::ranges::all_of(
        text, [](QChar c) { return c > u' ' && c <= u'~' && !QStringView(u"'=[]{}").contains(c); });
}

} // namespace

TPasswordEdit::TPasswordEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    setEchoMode(Password);
    setStyleSheet(u"QLineEdit { lineedit-password-character: 42 }"_qs);
}

void TPasswordEdit::Wipe()
{
    setText(QString(15, u' '));
}

void TPasswordEdit::keyPressEvent(QKeyEvent* event)
{
    // Control characters are editing keys and short cuts, and are never inserted.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().category() != QChar::Other_Control && !IsPasswordText(typed))
        Beep();
    else
        QLineEdit::keyPressEvent(event);
}

void TPasswordEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!IsPasswordText(event->commitString())) {
        Beep();
        event->setCommitString({});
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace pelmora
