#include "inspector/AcComboBox.h"

#include "inspector/AcGrid.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace pelmora::inspector {

namespace {

constexpr int kShownLines = 8;
/// The frame of the drop-down and the margin inside it.
constexpr int kPopupBorder = 2;

} // namespace

TComboButton::TComboButton(QWidget* parent) : QPushButton(u"..."_qs, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TPopupListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem())
        return Q_EMIT OnChoose(currentItem()->text());
    QListWidget::keyPressEvent(event);
}

void TPopupListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (QListWidgetItem* item = itemAt(event->position().toPoint()))
        Q_EMIT OnChoose(item->text());
}

TComboPopup::TComboPopup(QWidget* editor) : QFrame(editor, Qt::Popup), list_(new TPopupListBox(this))
{
    setFrameShape(QFrame::Box);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPopupBorder - 1, kPopupBorder - 1, kPopupBorder - 1, kPopupBorder - 1);
    column->addWidget(list_);
}

TAcComboBox::TAcComboBox(QWidget* parent)
    : QLineEdit(parent), button_(new TComboButton(this)), popup_(new TComboPopup(this))
{
    setFrame(false);
    setTextMargins(0, 0, TComboButton::kWidth + 2, 0);
    button_->hide();
    Connect(button_, &QPushButton::clicked, this, &TAcComboBox::ButtonClicked);
    Connect(&popup_->List(), &TPopupListBox::OnChoose, this, &TAcComboBox::Choose);
}

void TAcComboBox::SetAlignment(TAlignment value)
{
    alignment_ = value;
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    setAlignment(kAlignments[value] | Qt::AlignVCenter);
}

void TAcComboBox::SetInputChars(TInputChars value)
{
    inputChars_ = value;
    static constexpr TInputChars kDigitsOnly[] = {icNumeric, icMonthYear2, icMonthYear4, icDate6, icDate8};
    const bool digits = std::ranges::find(kDigitsOnly, value) != std::end(kDigitsOnly);
    delete validator();
    setValidator(digits ? new QRegularExpressionValidator(QRegularExpression(u"\\d*"_qs), this) : nullptr);
}

void TAcComboBox::SetButtonStyle(TButtonStyle value)
{
    buttonStyle_ = value;
    button_->setVisible(value != btnsNone);
}

QStringList TAcComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < popup_->List().count(); ++i)
        items.append(popup_->List().item(i)->text());
    return items;
}

void TAcComboBox::SetItems(const QStringList& items)
{
    popup_->List().clear();
    popup_->List().addItems(items);
}

void TAcComboBox::LoadRowObjectValues(const TAcGridRowObject* row)
{
    if (!row)
        return SetItems({});
    QStringList values;
    row->GetValueList(values);
    SetItems(values);
    button_->setVisible(row->HasValueList());
}

void TAcComboBox::DropDown()
{
    TPopupListBox& list = popup_->List();
    if (list.count() == 0)
        return;
    const QList<QListWidgetItem*> current = list.findItems(text(), Qt::MatchFixedString);
    list.setCurrentItem(current.isEmpty() ? list.item(0) : current.front());
    const int lines = std::min(list.count(), kShownLines);
    popup_->setGeometry(QRect(mapToGlobal(QPoint(0, height())),
                              QSize(width(), lines * list.sizeHintForRow(0) + 2 * kPopupBorder)));
    popup_->show();
    list.setFocus();
}

void TAcComboBox::CloseUp()
{
    popup_->hide();
}

bool TAcComboBox::DroppedDown() const
{
    return popup_->isVisible();
}

void TAcComboBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && !DroppedDown())
        Q_EMIT OnFocusLost();
}

void TAcComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opens && button_->isVisible())
        return void(Guard([this] { ButtonClicked(); }));
    QLineEdit::keyPressEvent(event);
}

void TAcComboBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TAcComboBox::ButtonClicked()
{
    if (OnButtonClick)
        return OnButtonClick();
    DropDown();
}

void TAcComboBox::Choose(const QString& text)
{
    CloseUp();
    setText(text);
    setFocus();
    selectAll();
}

void TAcComboBox::PlaceButton()
{
    button_->setGeometry(width() - TComboButton::kWidth, 0, TComboButton::kWidth, height());
}

} // namespace pelmora::inspector
