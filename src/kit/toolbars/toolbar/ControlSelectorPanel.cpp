#include "kit/toolbars/toolbar/ControlSelectorPanel.h"

#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/toolbar/ATBPopup.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarControl.h"
#include "platform/ui/Guard.h"

#include <QMouseEvent>

namespace pelmora::toolbars {

namespace {

constexpr int kMargin = 3;
constexpr int kGap = 8;
constexpr int kItemHeight = 20;
constexpr int kMinItemWidth = 130;
constexpr int kItemPadding = 15;
constexpr int kArrowRoom = 8;
constexpr int kCustomizeHeight = 25;

const QString& CustomizeCaption()
{
    static const QString caption = u"Customize"_qs;
    return caption;
}

struct TItemLook {
    TFill Fill;
    TColor Text;
};

/// A menu bar's items look like its menus, and other toolbars' like their buttons.
TItemLook LookOf(const TKitCustomToolBar& toolBar, bool hot, bool pressed)
{
    const menus::TRootItem& root = toolBar.CurrentStyler().CurrentMenuStyler().RootItem();
    const TButtonAppearance& button = toolBar.CurrentStyler().ButtonAppearance();
    if (pressed)
        return toolBar.Menu()
                   ? TItemLook{{root.SelectedColor(), root.SelectedColorTo()}, root.SelectedTextColor()}
                   : TItemLook{{button.ColorDown(), button.ColorDownTo()}, button.CaptionTextColorDown()};
    if (hot)
        return toolBar.Menu()
                   ? TItemLook{{root.HoverColor(), root.HoverColorTo()}, root.HoverTextColor()}
                   : TItemLook{{button.ColorHot(), button.ColorHotTo()}, button.CaptionTextColorHot()};
    return {{}, toolBar.Menu() ? root.Font().Color : button.CaptionTextColor()};
}

void DrawItem(TCanvas& canvas, const TSelectorItem& item, const TItemLook& look, int arrowRoom)
{
    DrawFill(canvas, item.Rect, look.Fill);
    if (look.Fill.From != clNone)
        canvas.FrameRect(item.Rect, clBlack);
    TRect text = item.Rect;
    text.Right -= arrowRoom;
    canvas.Font.Color = look.Text;
    canvas.DrawText(text, item.Caption, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic);
}

} // namespace

void TControlSelectorPanel::Fill()
{
    const TKitCustomToolBar& toolBar = KitToolBar();
    addRemove_.Caption = toolBar.TextAutoOptionMenu();
    options_.Caption = toolBar.TextOptionMenu();
    for (const auto& control : std::exchange(created_, {}))
        delete control.data();
    QWidgetList controls = BorrowControls();
    if (toolBar.Customizer() && toolBar.OptionMenu()) {
        created_ << new TCustomizeOption(KitToolBar(), this);
        controls << created_.last();
    }
    for (QWidget* control : created_)
        control->show();
    Arrange(controls);
}

QWidgetList TControlSelectorPanel::BorrowControls()
{
    TToolBarItems& items = KitToolBar().Items();
    QWidgetList controls;
    const TKitToolBarSeparator* waiting = nullptr;
    for (QWidget* control : items.Visible()) {
        if (!items.IsHidden(control))
            continue;
        if (const auto* separator = qobject_cast<const TKitToolBarSeparator*>(control)) {
            waiting = controls.isEmpty() ? nullptr : separator;
            continue;
        }
        if (const auto* separator = std::exchange(waiting, nullptr))
            AddSeparator(*separator, control->height(), controls);
        AddControl(*control, controls);
    }
    return controls;
}

void TControlSelectorPanel::AddControl(QWidget& control, QWidgetList& controls)
{
    KitToolBar().Items().Rehouse(control, *this);
    controls << &control;
}

void TControlSelectorPanel::AddSeparator(const TKitToolBarSeparator& separator, int height,
                                         QWidgetList& controls)
{
    auto* copy = new TKitToolBarSeparator(this);
    copy->Assign(separator);
    copy->SetHeight(height);
    created_ << copy;
    controls << copy;
}

bool TControlSelectorPanel::OptionsShown() const
{
    return KitToolBar().OptionMenu() || KitToolBar().Customizer();
}

int TControlSelectorPanel::ItemWidth(const QList<TSelectorItem*>& items) const
{
    int width = kMinItemWidth;
    for (const TSelectorItem* item : items)
        width = std::max(width, TextWidth(Font(), item->Caption) + kItemPadding);
    return width;
}

void TControlSelectorPanel::Arrange(const QWidgetList& controls)
{
    const TKitCustomToolBar& toolBar = KitToolBar();
    QList<TSelectorItem*> items;
    if (OptionsShown())
        items << &options_;
    if (toolBar.AutoOptionMenu())
        items << &addRemove_;

    int width = ItemWidth(items);
    for (const QWidget* control : controls)
        width = std::max(width, control->width());

    QPoint next(kMargin, kMargin);
    int bottom = kMargin;
    for (QWidget* control : controls) {
        if (control->width() > width - next.x() && next.x() > kMargin)
            next = {kMargin, bottom};
        control->move(next);
        next.rx() += control->width();
        bottom = std::max(bottom, next.y() + control->height());
    }

    addRemove_.Rect = options_.Rect = {};
    // The gap lies between the controls and the items, with the line in its middle.
    if (!controls.isEmpty() && !items.isEmpty())
        bottom += kGap;
    for (TSelectorItem* item : items) {
        item->Rect = Bounds(kMargin, bottom, width, kItemHeight);
        bottom += kItemHeight;
    }
    SetBounds(0, 0, width + 2 * kMargin, bottom + kMargin);
    update();
}

void TControlSelectorPanel::ReleaseContent()
{
    hot_ = nullptr;
    HideSubPopup();
    // "Customize" may be in the middle of its click.
    for (const auto& control : std::exchange(created_, {})) {
        control->hide();
        control->deleteLater();
    }
    for (QWidget* control : QWidgetList(KitToolBar().Items().All()))
        KitToolBar().Items().Rehouse(*control, KitToolBar());
    KitToolBar().ReflowControls();
    KitToolBar().update();
}

bool TControlSelectorPanel::IsEmpty() const
{
    return Height() == 2 * kMargin;
}

int TControlSelectorPanel::ItemsTop() const
{
    if (!options_.Rect.IsEmpty())
        return options_.Rect.Top;
    return addRemove_.Rect.IsEmpty() ? Height() + kGap : addRemove_.Rect.Top;
}

void TControlSelectorPanel::Paint(TCanvas& canvas)
{
    TOptionSelectorPanel::Paint(canvas);
    canvas.FillRect(Bounds(0, ItemsTop() - kGap / 2, Width(), 1), clGray);
    if (const TRect& rect = addRemove_.Rect; !rect.IsEmpty()) {
        const bool open = hot_ == &addRemove_ || (buttonList_ && buttonList_->isVisible());
        DrawItem(canvas, addRemove_, LookOf(KitToolBar(), open, open), kArrowRoom);
        DrawTriangle(canvas, {rect.Right - 9, rect.Bottom - 10}, 5, {0, 1}, canvas.Font.Color);
    }
    if (const TRect& rect = options_.Rect; !rect.IsEmpty()) {
        const bool open =
            hot_ == &options_ || openMenu_ || (customizeWindow_ && customizeWindow_->isVisible());
        DrawItem(canvas, options_, LookOf(KitToolBar(), open, open), kArrowRoom);
        DrawTriangle(canvas, {rect.Right - 8, rect.Top + 7}, 5, {1, 0}, canvas.Font.Color);
    }
}

void TControlSelectorPanel::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint position)
{
    const TSelectorItem* item = addRemove_.Rect.Contains(position) ? &addRemove_
                                : options_.Rect.Contains(position) ? &options_
                                                                   : nullptr;
    if (position.y() < ItemsTop() - kGap / 2)
        HideSubPopup();
    if (!item || !buttons.testFlag(Qt::LeftButton))
        Enter(item);
}

void TControlSelectorPanel::MouseLeave()
{
    Enter(nullptr);
}

void TControlSelectorPanel::Enter(const TSelectorItem* item)
{
    if (!Store(hot_, item))
        return;
    update();
    if (item == &addRemove_)
        ShowButtonList();
    else if (item == &options_)
        ShowOptionsMenu();
}

void TControlSelectorPanel::HideSubPopup()
{
    if (QMenu* menu = std::exchange(openMenu_, nullptr)) {
        menu->removeEventFilter(this);
        menu->hide();
    }
    for (QWidget* popup : std::initializer_list<QWidget*>{buttonList_, customizeWindow_})
        if (popup)
            popup->hide();
    update();
}

void TControlSelectorPanel::ShowButtonList()
{
    if (buttonList_ && buttonList_->isVisible())
        return;
    HideSubPopup();
    if (!buttonList_) {
        buttonList_ = new TATBPopupWindow(KitToolBar(), *this);
        connect(buttonList_, &TOptionSelectorWindow::OnHide, this, &TControl::Invalidate);
    }
    TATBMenuItem toolBar{.Caption = KitToolBar().Caption()};
    for (QWidget* control : KitToolBar().Items().All())
        if (!IsSeparator(control))
            toolBar.Items.push_back(CheckItemFor(*control));
    buttonList_->PopupPanel().SetItems({toolBar});
    buttonList_->ShowBeside(ScreenRect(*this, addRemove_.Rect));
}

void TControlSelectorPanel::ShowOptionsMenu()
{
    HideSubPopup();
    const TRect item = ScreenRect(*this, options_.Rect);
    if (TPopupMenu* menu = KitToolBar().OptionMenu()) {
        if (auto* styled = qobject_cast<menus::TKitPopupMenu*>(menu))
            styled->SetMenuStyler(&KitToolBar().CurrentStyler().CurrentMenuStyler());
        if (menu->Items().Count() == 0)
            return;
        openMenu_ = menu;
        menu->installEventFilter(this);
        menu->Arrange();
        return menu->popup(PlaceBeside(item, menu->sizeHint()));
    }
    if (!customizeWindow_) {
        customizeWindow_ = new TOptionSelectorWindow(*this);
        new TCustomizeOption(KitToolBar(), customizeWindow_);
        connect(customizeWindow_, &TOptionSelectorWindow::OnHide, this, &TControl::Invalidate);
    }
    customizeWindow_->ShowBeside(item);
}

// The option menu has the mouse while it is open. The panel's other entries take it back; when the menu
// closes in any other way, the popup closes with it.
bool TControlSelectorPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        if (QMenu* menu = std::exchange(openMenu_, nullptr))
            menu->removeEventFilter(this);
        window()->hide();
    } else if (event->type() == QEvent::MouseMove && openMenu_) {
        const auto& move = *static_cast<QMouseEvent*>(event);
        const QPoint position = mapFromGlobal(move.globalPosition().toPoint());
        if (rect().contains(position) && !openMenu_->rect().contains(move.pos())) {
            hot_ = &options_;
            if (!options_.Rect.Inflated(kMargin, 0).Contains(position))
                Guard([&] { MouseMove(move.buttons(), move.modifiers(), position); });
            return true;
        }
    }
    return false;
}

TCustomizeOption::TCustomizeOption(TKitCustomToolBar& toolBar, QWidget* parent)
    : TOptionSelectorPanel(toolBar, parent)
{
    SetBounds(0, 0, TextWidth(Font(), CustomizeCaption()) + 2 * kMargin + 12, kCustomizeHeight);
}

TRect TCustomizeOption::ItemRect() const
{
    return ClientRect().Inflated(-kMargin, -kMargin);
}

void TCustomizeOption::Paint(TCanvas& canvas)
{
    TOptionSelectorPanel::Paint(canvas);
    DrawItem(canvas, {CustomizeCaption(), ItemRect()}, LookOf(KitToolBar(), hot_, hot_ && pressed_), 0);
}

void TCustomizeOption::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position)
{
    Update(hot_, ItemRect().Contains(position));
    Update(pressed_, hot_ && button == Qt::LeftButton);
}

void TCustomizeOption::MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint position)
{
    Update(hot_, ItemRect().Contains(position));
}

void TCustomizeOption::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position)
{
    Update(pressed_, false);
    if (!ItemRect().Contains(position))
        return;
    hot_ = false;
    TKitCustomToolBar& toolBar = KitToolBar();
    toolBar.HideOptionPopup();
    if (toolBar.Customizer())
        toolBar.Customizer()->ShowCustomizer();
}

void TCustomizeOption::MouseLeave()
{
    Update(hot_, false);
}

} // namespace pelmora::toolbars
