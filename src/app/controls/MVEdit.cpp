#include "app/controls/MVEdit.h"

#include "platform/ui/Persistent.h"
#include "platform/ui/Strings.h"

#include <algorithm>
#include <limits>

namespace pelmora {

namespace {

constexpr int kRightMargin = 20;
constexpr int kMinimumWidth = 120;

int nextShapeNumber = 900;

/// Qt takes about a second for every megabyte that it lays out, even on one line that it does not wrap.
constexpr qsizetype kLongestShownText = 1 << 20;

} // namespace

TValueBox::TValueBox(QWidget& widget, QWidget& owner) : widget_(widget), shape_(new QFrame(&owner))
{
    shape_->setObjectName(u"shape_%1"_qs.arg(nextShapeNumber++));
    shape_->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape_->show();
    SetBorderColor(clBlack);
    // Sending the border back later would search all of the owner's children, once for every box.
    widget.setParent(&owner);
}

TValueBox::~TValueBox()
{
    delete shape_;
}

void TValueBox::SetText(const QString& text)
{
    Show(text);
    if (Cut()) {
        whole_ = QString();
        ApplyReadOnly(readOnly_);
        widget_.setToolTip({});
    }
}

void TValueBox::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    ApplyReadOnly(readOnly || Cut());
}

void TValueBox::Fill(const QString& text)
{
    // Qt repaints a box that is filled, also where it cannot be seen, and most boxes of a book of many
    // attributes stay empty.
    if (text.isEmpty() && !Cut() && knownText_.isEmpty() && ShownText().isEmpty())
        return;
    if (text.size() <= kLongestShownText) {
        SetText(text);
    } else {
        Show(ElideEnd(text, kLongestShownText));
        whole_ = text;
        ApplyReadOnly(true);
        widget_.setToolTip(u"This value is too long to be shown whole; it is kept as it is."_qs);
    }
    knownText_ = Text();
}

bool TValueBox::TakeChange()
{
    return Store(knownText_, Text());
}

void TValueBox::SetBorderColor(TColor color)
{
    if (color == borderColor_ && shape_->palette().color(QPalette::WindowText) == ToQColor(color))
        return;
    borderColor_ = color;
    QPalette palette = shape_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    shape_->setPalette(palette);
}

void TValueBox::FitToOwner(int clientWidth)
{
    const int room = clientWidth - widget_.x() - kRightMargin;
    widget_.resize(std::max(room, kMinimumWidth), widget_.height());
    shape_->setGeometry(widget_.geometry().adjusted(-1, -1, 1, 1));
}

TMVEdit::TMVEdit(QWidget& owner) : TValueBox(static_cast<QWidget&>(*this), owner)
{
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
}

void TMVEdit::Show(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

TMVMemo::TMVMemo(QWidget& owner) : TValueBox(static_cast<QWidget&>(*this), owner)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

QString TMVMemo::ShownText() const
{
    return MemoText(*this);
}

void TMVMemo::ApplyReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

} // namespace pelmora
