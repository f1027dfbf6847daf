#include "platform/ui/Control.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace pelmora {

namespace {

/// Short enough that a control is seen at rest as the pointer leaves it.
constexpr int kPointerPollMilliseconds = 50;

/// Whether a modal dialog keeps the user from the window, which is not the dialog nor one of its own.
bool BlockedByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* own = &window; modal && own;
         own = own->parentWidget() ? own->parentWidget()->window() : nullptr)
        if (own == modal)
            return false;
    return modal;
}

} // namespace

bool PointerRestsOn(const QWidget& widget)
{
    const QPoint pointer = QCursor::pos();
    if (!widget.isVisible() || !widget.rect().contains(widget.mapFromGlobal(pointer)) ||
        BlockedByModal(*widget.window()))
        return false;
    const QWidget* under = QApplication::widgetAt(pointer);
    return under && (under == &widget || widget.isAncestorOf(under));
}

namespace {

constexpr char kAlignProperty[] = "pelmoraAlign";

const TControl* ControlAbove(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
        if (const auto* control = qobject_cast<const TControl*>(parent))
            return control;
    return nullptr;
}

void RealignParent(const QWidget& widget)
{
    if (auto* parent = qobject_cast<TControl*>(widget.parentWidget()))
        parent->Realign();
}

int DistanceFromEdge(const QWidget& widget, TAlign align)
{
    const TRect bounds = FromQRect(widget.geometry());
    switch (align) {
    case alTop: return bounds.Top;
    case alBottom: return -bounds.Bottom;
    case alLeft: return bounds.Left;
    case alRight: return -bounds.Right;
    default: return 0;
    }
}

TRect PlaceAlong(const TRect& area, TAlign align, QSize size)
{
    switch (align) {
    case alTop: return {area.Left, area.Top, area.Right, area.Top + size.height()};
    case alBottom: return {area.Left, area.Bottom - size.height(), area.Right, area.Bottom};
    case alLeft: return {area.Left, area.Top, area.Left + size.width(), area.Bottom};
    case alRight: return {area.Right - size.width(), area.Top, area.Right, area.Bottom};
    default: return area;
    }
}

} // namespace

/// Qt tells a control that the pointer has left it only when the pointer moves off, and not always then:
/// a popup menu or a modal dialog that closes over a control gives it an enter without a leave. So while
/// the pointer is over controls, they are checked on a timer.
class TPointerWatch : public QObject {
public:
    static TPointerWatch& Instance()
    {
        if (!Existing())
            Existing() = new TPointerWatch(qApp);
        return *Existing();
    }
    /// Null until needed, and once the application has gone.
    static QPointer<TPointerWatch>& Existing()
    {
        static QPointer<TPointerWatch> watch;
        return watch;
    }

    void Watch(TControl& control)
    {
        if (std::ranges::none_of(over_, [&](const QPointer<TControl>& over) { return over == &control; }))
            over_.emplace_back(&control);
        if (!timer_.isActive())
            timer_.start();
    }

    void Forget(const TControl& control)
    {
        std::erase_if(over_, [&](const QPointer<TControl>& over) { return !over || over == &control; });
        if (over_.empty())
            timer_.stop();
    }

private:
    explicit TPointerWatch(QObject* parent) : QObject(parent)
    {
        timer_.setInterval(kPointerPollMilliseconds);
        connect(&timer_, &QTimer::timeout, this, &TPointerWatch::Check);
    }

    void Check()
    {
        // While a button is held, the control that took the press follows the pointer itself.
        if (QApplication::mouseButtons() != Qt::NoButton)
            return;
        const std::vector<QPointer<TControl>> over = over_;
        for (const QPointer<TControl>& control : over)
            if (control && !PointerRestsOn(*control))
                Guard([&] { control->NoticePointer(false); });
        std::erase_if(over_, [](const QPointer<TControl>& control) { return !control; });
        if (over_.empty())
            timer_.stop();
    }

    std::vector<QPointer<TControl>> over_;
    QTimer timer_;
};

TControl::TControl(QWidget* parent) : QWidget(parent), knownSize_(size())
{
    setMouseTracking(true);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* focused) { NoticeFocus(focused); });
}

TControl::~TControl()
{
    if (TPointerWatch* watch = TPointerWatch::Existing())
        watch->Forget(*this);
    // Qt moves the focus away only after this part of the object is gone. Going by the connection itself
    // spares a search through every control's.
    disconnect(focusWatch_);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect before = geometry();
    wantedSize_ = QSize(width, height).expandedTo({0, 0});
    setGeometry({{left, top}, wantedSize_});
    if (geometry() == before)
        return;
    updateGeometry();
    NoticeSize();
    if (Align() != alNone)
        RealignParent(*this);
}

void TControl::NoticeSize()
{
    if (!Store(knownSize_, size()))
        return;
    Realign();
    Resize();
}

void TControl::Resize()
{
    Q_EMIT OnResize();
}

TAlign TControl::Align() const
{
    return AlignOf(*this);
}

void TControl::SetAlign(TAlign value)
{
    SetAlignOf(*this, value);
}

void TControl::Realign()
{
    if (aligning_)
        return;
    const QScopedValueRollback aligning(aligning_, true);
    AlignControls(ClientRect());
}

void TControl::AlignControls(TRect area)
{
    // Each child is looked at once, however many there are.
    QWidgetList aligned[alClient + 1];
    for (QWidget* child : ChildControls(*this))
        if (const TAlign align = AlignOf(*child);
            align > alNone && align <= alClient && IsShownWithParent(*child))
            aligned[align].push_back(child);
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        QWidgetList& children = aligned[align];
        std::ranges::stable_sort(children, {},
                                 [=](QWidget* child) { return DistanceFromEdge(*child, align); });
        for (QWidget* child : children) {
            const QSize asked = child->size();
            SetBoundsOf(*child, PlaceAlong(area, align, asked));
            // A child may answer a new length with another thickness, as a dock does.
            if (PlaceAlong(area, align, child->size()) != PlaceAlong(area, align, asked))
                SetBoundsOf(*child, PlaceAlong(area, align, child->size()));
            area.Top += align == alTop ? child->height() : 0;
            area.Bottom -= align == alBottom ? child->height() : 0;
            area.Left += align == alLeft ? child->width() : 0;
            area.Right -= align == alRight ? child->width() : 0;
        }
    }
}

bool TControl::Visible() const
{
    return IsShownWithParent(*this);
}

void TControl::setVisible(bool visible)
{
    const bool before = Visible();
    QWidget::setVisible(visible);
    if (Visible() == before)
        return;
    if (Align() != alNone)
        RealignParent(*this);
    VisibleChanged();
}

TFont TControl::Font() const
{
    if (font_)
        return *font_;
    const TControl* above = ControlAbove(*this);
    return above ? above->Font() : TFont();
}

void TControl::SetFont(const TFont& value)
{
    if (!Store(font_, value))
        return;
    setFont(value.ToQFont());
    NoticeFont();
}

void TControl::SetParentFont(bool value)
{
    if (!value) {
        SetFont(Font());
    } else if (Store(font_, std::nullopt)) {
        setFont({});
        NoticeFont();
    }
}

void TControl::NoticeFont()
{
    FontChanged();
    for (TControl* control : findChildren<TControl*>())
        if (control->ParentFont())
            control->FontChanged();
    update();
}

bool TControl::ShowHint() const
{
    if (showHint_)
        return *showHint_;
    const TControl* above = ControlAbove(*this);
    return above && above->ShowHint();
}

void TControl::SetParentShowHint(bool value)
{
    showHint_ = value ? std::nullopt : std::optional(ShowHint());
}

void TControl::NoticeFocus(const QWidget* focused)
{
    // The focus stays where it is while another window is active.
    if (!focused || focused->window() != window())
        return;
    if (Store(holdsFocus_, focused == this || isAncestorOf(focused)))
        Guard([this] { holdsFocus_ ? Q_EMIT OnEnter() : Q_EMIT OnExit(); });
}

void TControl::Click()
{
    Q_EMIT OnClick();
}

void TControl::DblClick()
{
    Q_EMIT OnDblClick();
}

void TControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    Q_EMIT OnMouseDown(button, shift, position);
}

void TControl::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    Q_EMIT OnMouseMove(buttons, shift, position);
}

void TControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    Q_EMIT OnMouseUp(button, shift, position);
}

void TControl::MouseEnter()
{
    Q_EMIT OnMouseEnter();
}

void TControl::MouseLeave()
{
    Q_EMIT OnMouseLeave();
}

void TControl::NoticePointer(bool over)
{
    if (!Store(pointerOver_, over))
        return;
    if (over) {
        TPointerWatch::Instance().Watch(*this);
        MouseEnter();
    } else {
        if (TPointerWatch* watch = TPointerWatch::Existing())
            watch->Forget(*this);
        MouseLeave();
    }
}

void TControl::HandleButton(const QMouseEvent& event)
{
    // A handler may destroy the control.
    const QPointer alive(this);
    const bool left = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonRelease) {
        if (left && std::exchange(clicking_, false) && ClickEvents && rect().contains(event.pos()))
            Click();
        if (alive)
            MouseUp(event.button(), event.modifiers(), event.pos());
        return;
    }
    if (left)
        clicking_ = event.type() == QEvent::MouseButtonPress;
    if (left && !clicking_)
        DblClick();
    if (alive)
        MouseDown(event.button(), event.modifiers(), event.pos());
}

bool TControl::HandleInput(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (isEnabled())
            HandleButton(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseMove: {
        const auto& move = static_cast<QMouseEvent&>(event);
        // The pointer that comes back after the control was left gives no new enter.
        if (move.buttons() == Qt::NoButton && rect().contains(move.pos()) && !BlockedByModal(*window()))
            NoticePointer(true);
        if (isEnabled())
            MouseMove(move.buttons(), move.modifiers(), move.pos());
        return true;
    }
    case QEvent::Enter: NoticePointer(true); return true;
    case QEvent::Leave: NoticePointer(false); return true;
    // Qt passes both on to the children.
    case QEvent::WindowDeactivate:
    case QEvent::Hide: NoticePointer(false); return false;
    case QEvent::ToolTip: {
        const auto& help = static_cast<QHelpEvent&>(event);
        QToolTip::showText(help.globalPos(), ShowHint() ? HintAt(help.pos()) : QString(), this);
        return true;
    }
    case QEvent::ContextMenu:
        if (PopupMenu)
            PopupMenu->popup(static_cast<QContextMenuEvent&>(event).globalPos());
        return !PopupMenu.isNull();
    default: return false;
    }
}

bool TControl::event(QEvent* event)
{
    bool handled = true;
    Guard([&] {
        if (event->type() == QEvent::Resize)
            NoticeSize();
        else if (event->type() == QEvent::LayoutRequest)
            Realign();
        handled = HandleInput(*event);
    });
    return handled || QWidget::event(event);
}

void TControl::paintEvent(QPaintEvent*)
{
    // A message box would paint the control again, so a fault in painting is only logged.
    try {
        TCanvas canvas(*this);
        canvas.Font = Font();
        Paint(canvas);
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}

TAlign AlignOf(const QWidget& widget)
{
    // A control keeps its own, which is much quicker to read than a property.
    if (const auto* control = qobject_cast<const TControl*>(&widget))
        return control->align_;
    return static_cast<TAlign>(widget.property(kAlignProperty).toInt());
}

void SetAlignOf(QWidget& widget, TAlign align)
{
    if (auto* control = qobject_cast<TControl*>(&widget))
        control->align_ = align;
    else
        widget.setProperty(kAlignProperty, static_cast<int>(align));
    RealignParent(widget);
}

void SetBoundsOf(QWidget& widget, const TRect& bounds)
{
    if (auto* control = qobject_cast<TControl*>(&widget))
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    else
        widget.setGeometry({bounds.TopLeft(), bounds.Size().expandedTo({0, 0})});
}

bool IsShownWithParent(const QWidget& widget)
{
    return !widget.isHidden() || !widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QWidgetList ChildControls(const QWidget& parent)
{
    QWidgetList children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](QWidget* child) { return child->isWindow(); });
    return children;
}

} // namespace pelmora
