#include "inspector/RTTIViewer.h"

#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Persistent.h"
#include "platform/ui/Property.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace pelmora::inspector {

namespace {

constexpr int kClassOffset = 190;
constexpr TColor kClassColor = clSilver;

QString NameOf(const QObject& object)
{
    return qobject_cast<const TPersistent*>(&object) ? u"TPersistent"_qs : ToShownText(object.objectName());
}

class TRelativeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        TRelativesCombo::PaintLine(*painter, option.rect, index.data().toString(), selected);
    }
};

} // namespace

TRelativesCombo::TRelativesCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TRelativeDelegate(this));
}

void TRelativesCombo::PaintLine(QPainter& painter, const QRect& rect, const QString& line, bool selected)
{
    const qsizetype split = line.lastIndexOf(u';');
    const QRect text = rect.adjusted(3, 0, -2, 0);
    painter.save();
    painter.setPen(ToQColor(selected ? clWhite : clBlack));
    const QRect nameRoom = text.adjusted(0, 0, -std::max(text.width() - kClassOffset + 4, 0), 0);
    const QString name = line.left(split);
    painter.drawText(nameRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(name, Qt::ElideRight, nameRoom.width()));
    if (split >= 0) {
        painter.setPen(ToQColor(kClassColor));
        painter.drawText(text.adjusted(kClassOffset, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.mid(split + 1));
    }
    painter.restore();
}

void TRelativesCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PaintLine(painter, field, currentText(), false);
}

TRTTIViewer::TRTTIViewer(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      combo_(Named<TRelativesCombo>("ThisCombo", this)),
      grid_(Named<TPropStringGrid>("ThisPropStringGrid", this)),
      statusBar_(Named<QStatusBar>("ThisStatusBar", this)), menu_(new QMenu(this))
{
    setObjectName(u"ThisGrid"_qs);
    setWindowTitle(u"Object Inspector"_qs);
    resize(300, 500);
    // The frame, title bar included, goes to the corner.
    move(0, 0);
    statusBar_->setSizeGripEnabled(true);
    statusBar_->showMessage(u"Published properties, read and written live"_qs);
    Connect(menu_->addAction(u"About"_qs), &QAction::triggered, this, &TRTTIViewer::About);
    Connect(menu_->addAction(u"Refresh"_qs), &QAction::triggered, this, [this] { SetInstance(Instance()); });
    grid_->SetPopupMenu(menu_);
    Connect(combo_, &QComboBox::activated, this, &TRTTIViewer::ChooseRelative);
    Connect(grid_, &TPropStringGrid::OnInstanceDestroyed, this, &TRTTIViewer::Forget);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(combo_);
    column->addWidget(grid_, 1);
    column->addWidget(statusBar_);
}

void TRTTIViewer::SetInstance(QObject* value)
{
    grid_->SetInstance(value);
    FillRelatives(value);
}

void TRTTIViewer::Inspect(QObject* object)
{
    SetInstance(object);
    show();
    raise();
    activateWindow();
}

void TRTTIViewer::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->exec(event->globalPos());
}

void TRTTIViewer::FillRelatives(QObject* object)
{
    combo_->clear();
    relatives_.clear();
    if (!object)
        return;
    AddRelative(u"Current: "_qs, *object);
    auto* widget = qobject_cast<QWidget*>(object);
    QObject* parent = widget && widget->parentWidget() ? widget->parentWidget() : object->parent();
    if (parent && !qobject_cast<TPersistent*>(object))
        AddRelative(u"Parent: "_qs, *parent);
    if (widget && widget->isWindow()) {
        if (QWidget* active = widget->focusWidget())
            AddRelative({}, *active);
    } else if (widget) {
        for (QWidget* child : ChildControls(*widget))
            AddRelative({}, *child);
    }
    combo_->setCurrentIndex(0);
}

void TRTTIViewer::AddRelative(const QString& prefix, QObject& object)
{
    combo_->addItem(u"%1%2;%3"_qs.arg(prefix, NameOf(object), QString::fromStdString(ClassNameOf(object))));
    relatives_.push_back({&object, &object});
    connect(&object, &QObject::destroyed, this, &TRTTIViewer::RelativeDestroyed, Qt::UniqueConnection);
}

void TRTTIViewer::ChooseRelative(int index)
{
    if (index < 0 || index >= static_cast<int>(relatives_.size()))
        return;
    if (QObject* object = relatives_[index].Object)
        SetInstance(object);
}

void TRTTIViewer::RelativeDestroyed(QObject* object)
{
    for (int index = static_cast<int>(relatives_.size()) - 1; index >= 0; --index) {
        if (relatives_[index].Key != object)
            continue;
        relatives_.erase(relatives_.begin() + index);
        combo_->removeItem(index);
    }
}

void TRTTIViewer::Forget()
{
    combo_->clear();
    relatives_.clear();
}

void TRTTIViewer::About()
{
    MessageDlg(
        u"Object Inspector\rShows the published properties of a control, and of the objects it holds, and "
        u"changes them while the program runs."_qs,
        mtInformation, {mrOk});
}

namespace {

TRTTIViewer& ShowObjectInspector(QPointer<TRTTIViewer>& viewer, QObject* object, QWidget& owner)
{
    if (!viewer)
        viewer = new TRTTIViewer(&owner);
    if (object)
        viewer->Inspect(object);
    return *viewer;
}

} // namespace

TRTTIViewer& ShowObjectInspector1(QObject* object, QWidget& owner)
{
    static QPointer<TRTTIViewer> viewer;
    return ShowObjectInspector(viewer, object, owner);
}

TRTTIViewer& ShowObjectInspector2(QObject* object, QWidget& owner)
{
    static QPointer<TRTTIViewer> viewer;
    return ShowObjectInspector(viewer, object, owner);
}

} // namespace pelmora::inspector
