#include "app/AttributeBoxes.h"

#include "kit/panels/pages/KitScrollBox.h"
#include "model/ClassAttributes.h"
#include "model/ClassEntities.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "services/classMVURL.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTextDocument>

#include <algorithm>

namespace pelmora {

namespace {

/// As for the self-drawn controls.
constexpr int kHoverWatchMilliseconds = 50;
constexpr int kLabelLeft = 20;
constexpr int kLabelWidth = 75;
constexpr int kLabelDrop = 3;
constexpr int kBoxLeft = kLabelLeft + kLabelWidth + 10;
constexpr int kFirstRow = 15;
constexpr int kRowGap = 8;
/// A damaged book may ask for any number of lines.
constexpr double kTallestBox = 30'000;

int BoxHeight(int lines, int lineHeight)
{
    return Round(std::min(lines == 1 ? lineHeight : lineHeight * 0.85 * lines, kTallestBox));
}

/// The first value of each attribute name, so that each box finds its own at once.
std::unordered_map<std::string, TAttributeInstance*> ValuesByName(const TEntity& item)
{
    std::unordered_map<std::string, TAttributeInstance*> values;
    values.reserve(item.InstanceCount());
    for (int index = 0; index < item.InstanceCount(); ++index) {
        TAttributeInstance& value = item.GetInstance(index);
        values.try_emplace(NormaliseName(value.AttributeName()), &value);
    }
    return values;
}

/// Whoever wrote the book chose the program; the user must see what would run.
bool AskRunProgram(const std::string& program, const std::string& params)
{
    QString question = u"This value starts a program. Start it?\r\rProgram: "_qs + ToShownText(program);
    if (!params.empty())
        question += u"\rParameters: "_qs + ToShownText(params);
    return MessageDlg(question, mtConfirmation, {mrYes, mrNo}, mrNo) == mrYes;
}

} // namespace

TAttributeBoxes::TAttributeBoxes(pages::TKitScrollBox& scrollBox)
    : scrollBox_(scrollBox), area_(*scrollBox.Content())
{
    connect(&scrollBox, &TControl::OnResize, this, &TAttributeBoxes::FitAttributeControls);
    hoverWatch_.setInterval(kHoverWatchMilliseconds);
    connect(&hoverWatch_, &QTimer::timeout, this, [this] {
        if (hovered_ && PointerRestsOn(hovered_->Widget()))
            return;
        const TValueBox* left = std::exchange(hovered_, nullptr);
        hoverWatch_.stop();
        if (left)
            Guard([this, left] { UpdateBorder(*left); });
    });
    TMVURL::ConfirmRun = AskRunProgram;
}

TAttributeBoxes::~TAttributeBoxes()
{
    TMVURL::ConfirmRun = nullptr;
    DestroyAttributeControls();
}

void TAttributeBoxes::CreateAttributeControls(const TFont& font, int lineHeight, bool readOnly)
{
    DestroyAttributeControls();
    const QScopedValueRollback updating(programmaticUpdate_, true);
    readOnly_ = readOnly;
    int top = kFirstRow;
    for (const TAttribute& attribute : *Attributes) {
        if (!attribute.Visible)
            continue;
        CreateLabel(ToQString(attribute.Name), ToShownText(attribute.Caption), top);
        if (attribute.Lines < 1)
            continue;
        QWidget& box = CreateBox(attribute).Widget();
        ApplyFont(box, font);
        box.setGeometry(kBoxLeft, top, 0, BoxHeight(attribute.Lines, lineHeight));
        box.show();
        top += box.height() + kRowGap;
    }
    CreateLabel(u"dummy"_qs, u"   "_qs, top);
    FitAttributeControls();
    scrollBox_.UpdateScrollBars();
    UpdateBorders();
}

void TAttributeBoxes::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    for (const auto& box : boxes_)
        box->SetReadOnly(readOnly);
}

void TAttributeBoxes::CreateLabel(const QString& name, const QString& caption, int rowTop)
{
    QLabel& label = *labels_.emplace_back(std::make_unique<QLabel>(&area_));
    made_.push_back(&label);
    label.setObjectName(u"label_"_qs + name);
    label.setTextFormat(Qt::PlainText);
    UseThemedSurfaceText(label);
    label.setText(label.fontMetrics().elidedText(caption, Qt::ElideRight, kLabelWidth));
    if (label.text() != caption)
        label.setToolTip(Qt::convertFromPlainText(caption));
    label.setGeometry(kLabelLeft, rowTop + kLabelDrop, kLabelWidth, label.sizeHint().height());
    label.show();
}

TValueBox& TAttributeBoxes::CreateBox(const TAttribute& attribute)
{
    const std::string name = NormaliseName(attribute.Name);
    const auto changed = [this] {
        if (!programmaticUpdate_)
            Q_EMIT OnChange();
    };
    if (attribute.Lines == 1) {
        auto edit = std::make_unique<TMVEdit>(area_);
        edit->setObjectName(u"edit_"_qs + ToQString(name));
        connect(edit.get(), &QLineEdit::textChanged, this, changed);
        boxes_.push_back(std::move(edit));
    } else {
        auto memo = std::make_unique<TMVMemo>(area_);
        memo->setObjectName(u"memo_"_qs + ToQString(name));
        connect(memo.get(), &QPlainTextEdit::textChanged, this, changed);
        memo->viewport()->installEventFilter(this);
        boxes_.push_back(std::move(memo));
    }
    TValueBox& box = *boxes_.back();
    fields_.emplace(&box.Widget(), static_cast<int>(boxes_.size()) - 1);
    made_.push_back(&box.Widget());
    box.AttributeName = name;
    box.SetReadOnly(readOnly_);
    box.Widget().installEventFilter(this);
    return box;
}

void TAttributeBoxes::DestroyAttributeControls()
{
    hovered_ = nullptr;
    hoverWatch_.stop();
    // The focus moves while the boxes die, and its handlers must find none of them.
    fields_.clear();
    auto dyingBoxes = std::exchange(boxes_, {});
    auto dyingLabels = std::exchange(labels_, {});
    for (auto& box : dyingBoxes)
        static_cast<void>(box.release());
    for (auto& label : dyingLabels)
        static_cast<void>(label.release());
    // Qt looks for each child that goes from the first child on, so they go in the order in which they
    // stand; a box takes its border with it, which stands just before it.
    for (QWidget* control : std::exchange(made_, {}))
        delete control;
}

void TAttributeBoxes::FitAttributeControls()
{
    for (const auto& box : boxes_)
        box->FitToOwner(scrollBox_.ClientWidth());
}

void TAttributeBoxes::ShowEntityInEdits(const TEntity* item)
{
    const QScopedValueRollback updating(programmaticUpdate_, true);
    const auto values = item ? ValuesByName(*item) : decltype(ValuesByName(*item))();
    for (const auto& box : boxes_) {
        const auto value = values.find(box->AttributeName);
        box->Fill(value == values.end() ? QString() : ToQString(value->second->TextView()));
    }
}

void TAttributeBoxes::WriteEditsToEntity(TEntity& item)
{
    std::unordered_map<std::string, const TAttribute*> attributes;
    attributes.reserve(Attributes->Count());
    for (const TAttribute& attribute : *Attributes)
        attributes.try_emplace(NormaliseName(attribute.Name), &attribute);
    auto values = ValuesByName(item);
    for (const auto& box : boxes_) {
        const auto attribute = attributes.find(box->AttributeName);
        const std::string name =
            NormaliseName(attribute == attributes.end() ? AttributeOf(*box).Name : attribute->second->Name);
        TAttributeInstance*& value = values[name];
        if (!value)
            value = &item.CreateInstance(name);
        if (box->TakeChange())
            value->SetText(ToBytes(box->Text()));
    }
}

const TAttribute& TAttributeBoxes::AttributeOf(const TValueBox& box)
{
    if (const TAttribute* attribute = Attributes->FindByName(box.AttributeName))
        return *attribute;
    throw Exception("Internal error: \rCorresponding attribute: component.tag = 0\rComponent name = " +
                    ToBytes(box.Widget().objectName()));
}

void TAttributeBoxes::SetBoxColours(TColor normal, TColor hot)
{
    normalColor_ = normal;
    hotColor_ = hot;
    UpdateBorders();
}

void TAttributeBoxes::UpdateBorders()
{
    for (const auto& box : boxes_)
        UpdateBorder(*box);
}

void TAttributeBoxes::UpdateBorder(const TValueBox& box)
{
    const_cast<TValueBox&>(box).SetBorderColor(&box == hovered_ || box.Widget().hasFocus() ? hotColor_
                                                                                           : normalColor_);
}

void TAttributeBoxes::SetInputMethodHints(Qt::InputMethodHints hints)
{
    for (const auto& box : boxes_)
        box->Widget().setInputMethodHints(hints | (box->Widget().inputMethodHints() & Qt::ImhMultiLine));
}

void TAttributeBoxes::FocusField(int field)
{
    if (field >= 0 && field < std::ssize(boxes_))
        boxes_[field]->Widget().setFocus(Qt::TabFocusReason);
}

bool TAttributeBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // A memo gets the mouse buttons through its viewport.
    const QObject* target = event->type() == QEvent::MouseButtonDblClick && watched->parent() != &area_
                                ? watched->parent()
                                : watched;
    const auto field = fields_.find(target);
    bool handled = field != fields_.end();
    if (handled)
        Guard([&] { handled = HandleEvent(field->second, *event); });
    return handled;
}

bool TAttributeBoxes::HandleEvent(int field, QEvent& event)
{
    TValueBox& box = *boxes_[field];
    switch (event.type()) {
    case QEvent::KeyPress: return HandleKey(field, static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent&>(event).button() != Qt::LeftButton)
            return false;
        OpenField(box);
        return true;
    case QEvent::FocusIn: Q_EMIT OnEnter(); break;
    case QEvent::FocusOut: Q_EMIT OnExit(); break;
    case QEvent::Enter:
    case QEvent::Leave:
        // Only the box that was hovered and this one change.
        if (const TValueBox* before = std::exchange(hovered_, event.type() == QEvent::Enter ? &box : nullptr);
            before && before != &box)
            UpdateBorder(*before);
        if (hovered_)
            hoverWatch_.start();
        else
            hoverWatch_.stop();
        break;
    default: return false;
    }
    // A handler may have replaced the boxes.
    if (field < std::ssize(boxes_) && boxes_[field].get() == &box)
        UpdateBorder(box);
    return false;
}

bool TAttributeBoxes::HandleKey(int field, const QKeyEvent& event)
{
    TValueBox& box = *boxes_[field];
    const bool memo = qobject_cast<TMVMemo*>(&box.Widget());
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    if (ctrl && key == Qt::Key_End)
        FocusLastField();
    else if (ctrl && key == Qt::Key_Home)
        FocusFirstField();
    else if (ctrl && key == Qt::Key_L)
        Q_EMIT OnGoToList();
    else if ((enter && held.testFlag(Qt::ShiftModifier)) || (key == Qt::Key_Up && (!memo || ctrl)))
        FocusPreviousField(field);
    else if (((enter || key == Qt::Key_Down) && (!memo || ctrl)) || (enter && readOnly_))
        FocusNextField(field);
    else if (memo ? key == Qt::Key_F2 && !held : ctrl && key == Qt::Key_H)
        OpenField(box);
    else
        return false;
    return true;
}

void TAttributeBoxes::OpenField(TValueBox& box)
{
    if (auto* memo = qobject_cast<TMVMemo*>(&box.Widget()))
        Q_EMIT OnEditMemo(memo);
    else
        AttributeOf(box).OpenValue(ToBytes(box.Text()));
}

} // namespace pelmora
