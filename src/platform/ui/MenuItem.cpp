#include "platform/ui/MenuItem.h"

#include "platform/system/Exception.h"
#include "platform/ui/Menus.h"

#include <algorithm>

namespace pelmora {

namespace {

void CheckIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw Exception("Menu index out of range: " + std::to_string(index));
}

} // namespace

TMenuItem::TMenuItem(const QString& caption, const QString& name)
{
    setObjectName(name);
    setShortcutVisibleInContextMenu(true);
    SetCaption(caption);
    connect(this, &QAction::triggered, this, &TMenuItem::Triggered);
}

TMenuItem::~TMenuItem()
{
    // Qt lets go of every item of a window that goes at once, but searches the window for each item that
    // goes.
    window_.reset();
    for (TMenuItem* item : std::exchange(items_, {})) {
        item->parent_ = nullptr;
        delete item;
    }
    if (parent_)
        static_cast<void>(parent_->Remove(parent_->IndexOf(this)).release());
}

void TMenuItem::SetCaption(const QString& value)
{
    setSeparator(value == u"-");
    setText(IsLine() ? QString() : value);
}

void TMenuItem::SetChecked(bool value)
{
    checked_ = value;
    // Qt would draw an empty box beside an item that is checkable and not checked.
    setCheckable(value);
    setChecked(value);
    if (!value || !RadioItem || !parent_)
        return;
    for (TMenuItem* other : parent_->items_) {
        if (other != this && other->RadioItem && other->GroupIndex() == GroupIndex())
            other->SetChecked(false);
    }
}

void TMenuItem::SetAction(TAction* value)
{
    if (action_)
        action_->disconnect(this);
    action_ = value;
    if (!value)
        return;
    connect(value, &QAction::changed, this, &TMenuItem::FollowAction);
    FollowAction();
}

void TMenuItem::FollowAction()
{
    SetCaption(action_->text());
    SetImageIndex(action_->ImageIndex());
    SetChecked(action_->isChecked());
    setShortcut(action_->shortcut());
    setVisible(action_->isVisible());
    setEnabled(action_->isEnabled());
    Hint = action_->toolTip();
}

void TMenuItem::Triggered()
{
    // Qt has just toggled its own mark.
    setChecked(checked_);
    const QPointer<TAction> action = action_;
    Q_EMIT OnClick(this);
    if (action)
        action->trigger();
}

TMenuItem& TMenuItem::Items(int index) const
{
    CheckIndex(index, Count());
    return *items_[index];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto found = std::ranges::find(items_, item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

TMenuItem& TMenuItem::Add(const QString& caption, const QString& name)
{
    return Insert(Count(), std::make_unique<TMenuItem>(caption, name));
}

TMenuItem& TMenuItem::Insert(int index, std::unique_ptr<TMenuItem> item)
{
    CheckIndex(index, Count() + 1);
    const bool keptBack = FillWhenShown && !rootOf_ && index == Count() && !(window_ && window_->isVisible());
    if (!keptBack)
        FillWindow();
    QAction* before = index < Count() ? items_[index] : nullptr;
    TMenuItem& added = **items_.insert(items_.begin() + index, item.release());
    added.parent_ = this;
    added.setParent(this);
    QWidget& container = Container();
    if (!keptBack) {
        container.insertAction(before, &added);
        ++shownCount_;
    }
    ItemsChanged();
    return added;
}

std::unique_ptr<TMenuItem> TMenuItem::Remove(int index)
{
    std::unique_ptr<TMenuItem> item(&Items(index));
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
    item->setParent(nullptr);
    if (index < shownCount_) {
        --shownCount_;
        Container().removeAction(item.get());
    }
    ItemsChanged();
    return item;
}

void TMenuItem::FillWindow()
{
    if (shownCount_ >= Count() || rootOf_)
        return;
    QWidget& container = Container();
    while (shownCount_ < Count())
        container.addAction(items_[shownCount_++]);
}

void TMenuItem::DeleteItems(const std::function<bool(const TMenuItem&)>& doomed)
{
    std::vector<TMenuItem*> gone;
    std::erase_if(items_, [&](TMenuItem* item) { return doomed(*item) && (gone.push_back(item), true); });
    if (gone.empty())
        return;
    if (rootOf_) {
        for (TMenuItem* item : gone)
            rootOf_->Widget().removeAction(item);
    } else if (window_) {
        // A new window for those that stay.
        window_.reset();
        shownCount_ = 0;
        FillWindow();
    }
    shownCount_ = Count();
    // Qt finds each child that goes by a search from the first, so those that stay go behind.
    for (TMenuItem* item : items_) {
        item->setParent(nullptr);
        item->setParent(this);
    }
    for (TMenuItem* item : gone) {
        item->parent_ = nullptr;
        delete item;
    }
    ItemsChanged();
}

void TMenuItem::Clear()
{
    while (Count() > 0)
        Delete(Count() - 1);
}

void TMenuItem::MoveItemsTo(TMenuItem& target)
{
    for (int left = Count(); left > 0; --left) {
        std::unique_ptr<TMenuItem> item = Remove(0);
        target.Insert(target.Count(), std::move(item));
    }
}

TMenu* TMenuItem::GetParentMenu() const
{
    return parent_ ? parent_->GetParentMenu() : rootOf_;
}

bool TMenuItem::IsBarItem() const
{
    return parent_ && dynamic_cast<TMainMenu*>(parent_->rootOf_);
}

TImageList* TMenuItem::GetImageList() const
{
    for (const TMenuItem* above = parent_; above; above = above->parent_) {
        if (above->SubMenuImages)
            return above->SubMenuImages;
    }
    const TMenu* menu = GetParentMenu();
    return menu ? menu->Images() : nullptr;
}

void TMenuItem::ItemsChanged()
{
    QMenu* popup = items_.empty() ? nullptr : window_.get();
    if (menu() != popup)
        setMenu(popup);
    if (TMenu* owner = GetParentMenu())
        owner->MenuChanged();
}

QWidget& TMenuItem::Container()
{
    if (rootOf_)
        return rootOf_->Widget();
    if (!window_) {
        window_ = std::make_unique<TMenuWindow>();
        window_->Present(*this);
    }
    return *window_;
}

} // namespace pelmora
