#include "app/dialogs/ClipboardHelper.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace pelmora {

namespace {

QLineEdit* EditOf(QWidget* control)
{
    const auto* combo = qobject_cast<QComboBox*>(control);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
}

} // namespace

void TClipboardHelper::CopyControl(QWidget* control)
{
    if (const QLineEdit* edit = EditOf(control))
        QGuiApplication::clipboard()->setText(edit->hasSelectedText() ? edit->selectedText() : edit->text());
}

void TClipboardHelper::ClearControl(QWidget* control)
{
    QLineEdit* edit = EditOf(control);
    if (!edit)
        return;
    if (edit->hasSelectedText())
        return edit->del();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->clear();
    edit->clear();
}

void TClipboardHelper::PasteControl(QWidget* control)
{
    if (QLineEdit* edit = EditOf(control))
        edit->paste();
}

} // namespace pelmora
