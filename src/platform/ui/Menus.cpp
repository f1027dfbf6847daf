#include "platform/ui/Menus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOption>

namespace pelmora {

namespace {

template <class Visit>
void ForEachOpenWindow(const TMenuItem& parent, Visit visit)
{
    for (const TMenuItem* item : parent.Children()) {
        if (item->Window() && item->Window()->isVisible()) {
            visit(*item->Window());
            ForEachOpenWindow(*item, visit);
        }
    }
}

TMenuItem* FindShortCut(const TMenuItem& parent, const QKeySequence& keys)
{
    for (TMenuItem* item : parent.Children()) {
        if (!item->isVisible())
            continue;
        if (TMenuItem* found = item->shortcut() == keys ? item : FindShortCut(*item, keys))
            return found;
    }
    return nullptr;
}

/// Clicks from the top level down to the item; false at the first that is disabled or gone.
bool ClickPathTo(QPointer<TMenuItem> item)
{
    if (!item->Parent())
        return true;
    if (!ClickPathTo(item->Parent()) || !item || !item->isEnabled())
        return false;
    Q_EMIT item->OnClick(item);
    return true;
}

} // namespace

TMenu::TMenu(QWidget& widget) : widget_(widget), root_(std::make_unique<TMenuItem>())
{
    root_->rootOf_ = this;
    root_->setParent(&widget);
}

TMenu::~TMenu()
{
    root_->rootOf_ = nullptr;
}

void TMenu::SetImages(TImageList* value)
{
    images_ = value;
    UpdateItems();
}

void TMenu::SetOwnerDraw(bool value)
{
    if (Store(ownerDraw_, value))
        UpdateItems();
}

void TMenu::UpdateItems()
{
    ForEachOpenWindow(*root_, [](TMenuWindow& window) { window.Arrange(); });
    Repaint();
}

void TMenu::Repaint()
{
    widget_.update();
    ForEachOpenWindow(*root_, [](TMenuWindow& window) { window.update(); });
}

TMenuItem* TMenu::PrepareShortCut(const QKeySequence& keys)
{
    const QPointer<TMenuItem> item = keys.isEmpty() ? nullptr : FindShortCut(*root_, keys);
    return item && ClickPathTo(item->Parent()) && item && item->isEnabled() ? item.data() : nullptr;
}

bool TMenu::IsShortCut(const QKeySequence& keys)
{
    TMenuItem* item = PrepareShortCut(keys);
    if (item)
        item->Click();
    return item;
}

/// Sees each key before Qt asks the focused control whether it wants the key for itself.
class TMainMenu::TShortCutFilter : public QObject {
public:
    explicit TShortCutFilter(TMainMenu& menu) : QObject(&menu) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !target->isWidgetType())
            return false;
        // The event comes by once more for each parent of the focused control.
        if (QApplication::focusWidget() && target != QApplication::focusWidget())
            return false;
        auto* menu = qobject_cast<TMainMenu*>(parent());
        if (!menu || !menu->isVisible() || static_cast<QWidget*>(target)->window() != menu->window())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const QKeyCombination keys(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key()));
        if (!menu->PrepareShortCut(QKeySequence(keys)))
            return false;
        event->ignore();
        return true;
    }
};

TMainMenu::TMainMenu(QWidget* owner) : QMenuBar(owner), TMenu(static_cast<QWidget&>(*this))
{
    setNativeMenuBar(false);
    new TShortCutFilter(*this);
}

void TMainMenu::UpdateItems()
{
    RestyleMenu(*this, Painter());
    updateGeometry();
    TMenu::UpdateItems();
}

void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    const auto* item = qobject_cast<const TMenuItem*>(action);
    if (item && Painter())
        option->rect = QRect(QPoint(), MeasureMenuItem(*Painter(), *item));
}

TOwnerDrawState TMainMenu::StateOf(const TMenuItem& item) const
{
    if (&item != activeAction())
        return {};
    QStyleOptionMenuItem option;
    QMenuBar::initStyleOption(&option, &item);
    return option.state.testFlag(QStyle::State_Sunken) || hasFocus() ? odSelected : odHotLight;
}

void TMainMenu::paintEvent(QPaintEvent* event)
{
    if (!Painter()) {
        QMenuBar::paintEvent(event);
        return;
    }
    TCanvas canvas(*this);
    const TRect area = FromQRect(rect());
    canvas.FillRect(area, clMenu);
    Painter()->DrawBar(canvas, area);
    for (TMenuItem* item : Items().Children()) {
        // Qt offers the items that do not fit under a button at the bar's end.
        const TRect box = FromQRect(actionGeometry(item));
        if (!box.IsEmpty() && actionAt(box.TopLeft()) == item)
            DrawMenuItem(*Painter(), *item, canvas, box, area, StateOf(*item));
    }
}

TPopupMenu::TPopupMenu(QWidget* owner) : TMenuWindow(owner), TMenu(static_cast<QWidget&>(*this))
{
    Present(Items());
}

void TPopupMenu::Popup(int x, int y)
{
    const QPointer<TPopupMenu> alive(this);
    anchor_ = QPoint(x, y);
    exec(*anchor_);
    if (alive)
        anchor_.reset();
}

void TPopupMenu::UpdateItems()
{
    if (isVisible())
        Arrange();
    TMenu::UpdateItems();
}

void TPopupMenu::Opening()
{
    Q_EMIT OnPopup();
}

QPoint TPopupMenu::Placement(QPoint proposed) const
{
    if (HasColumns())
        proposed.setY(anchor_.value_or(QCursor::pos()).y());
    if (anchor_ && Alignment != paLeft)
        proposed.setX(anchor_->x() - (Alignment == paRight ? width() : width() / 2));
    return proposed;
}

} // namespace pelmora
