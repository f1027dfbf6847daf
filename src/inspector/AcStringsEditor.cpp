#include "inspector/AcStringsEditor.h"

#include "platform/ui/Memo.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace pelmora::inspector {

TAcStringsEditor::TAcStringsEditor(QWidget* owner) : TForm(owner), memo_(Named<QPlainTextEdit>("Memo", this))
{
    setObjectName(u"AcStringsEditor"_qs);
    setWindowTitle(u"String List Editor"_qs);
    resize(485, 330);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* ok = Named<QPushButton>("ButtonOK", u"OK"_qs, this);
    auto* cancel = Named<QPushButton>("ButtonCancel", u"Cancel"_qs, this);
    EndWith(ok, mrOk);
    EndWith(cancel, mrCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(memo_);
    column->addLayout(buttons);
}

bool TAcStringsEditor::Edit(QWidget* owner, QString& text)
{
    TAcStringsEditor editor(owner);
    editor.memo_->setPlainText(QString(text).replace(QRegularExpression(u"\r\n?"_qs), u"\n"_qs));
    if (editor.ShowModal() != mrOk)
        return false;
    text = MemoText(*editor.memo_);
    return true;
}

} // namespace pelmora::inspector
