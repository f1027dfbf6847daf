#include "app/dialogs/FrameCombo.h"

#include "app/dialogs/ClipboardHelper.h"
#include "app/images/Images.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace pelmora {

TFrameCombo::TFrameCombo(QWidget* parent)
    : QWidget(parent), combo_(Named<QComboBox>("ComboInputString1", this)),
      edit_(Named<QLineEdit>("EditInputString"))
{
    combo_->setLineEdit(edit_);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMinimumWidth(337);
    // The combo box takes the keys and hands them to its edit directly.
    combo_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, &TFrameCombo::onChange);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(3);
    row->addWidget(combo_, 1);
    AddButton("ActionPaste", "ButtonPaste", u"Paste"_qs, &TClipboardHelper::PasteControl);
    AddButton("ActionCopy", "ButtonCopy", u"Copy"_qs, &TClipboardHelper::CopyControl);
    AddButton("ActionClear", "ButtonClear", u"Clear"_qs, &TClipboardHelper::ClearControl);
    Connect(Named<QAction>("ActionDelete", this), &QAction::triggered, edit_, &QLineEdit::del);
    Named<QAction>("ActionInsert", this);
}

void TFrameCombo::AddButton(const char* actionName, const char* buttonName, const QString& hint,
                            void (*command)(QWidget*))
{
    auto* action = Named<QAction>(actionName, NamedIcon(hint.toLower()), hint, this);
    Connect(action, &QAction::triggered, this, [this, command] { command(edit_); });
    auto* button = Named<QToolButton>(buttonName, this);
    button->setDefaultAction(action);
    // The edit would drop its selection with the focus.
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
}

QString TFrameCombo::text() const
{
    return edit_->text();
}

void TFrameCombo::setText(const QString& value)
{
    edit_->setText(value);
}

void TFrameCombo::FocusEdit()
{
    edit_->setFocus();
    edit_->selectAll();
}

bool TFrameCombo::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    Q_EMIT onKeyDown(key.key(), key.modifiers());
    if (!key.matches(QKeySequence::Copy))
        return false;
    TClipboardHelper::CopyControl(edit_);
    return true;
}

} // namespace pelmora
