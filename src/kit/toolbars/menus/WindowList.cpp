#include "kit/toolbars/menus/WindowList.h"

#include "kit/toolbars/menus/KitMenus.h"
#include "platform/ui/Strings.h"

#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace pelmora::menus {

namespace {

constexpr int kWindowGroup = 0xCD;

/// The item's tag is its document, which is alive as long as the item is connected to this.
void ActivateMDIChildClick(TMenuItem* item)
{
    auto* child = reinterpret_cast<QMdiSubWindow*>(item->Tag);
    if (QMdiArea* area = child->mdiArea()) {
        item->SetChecked(true);
        area->setActiveSubWindow(child);
    }
}

} // namespace

TWindowList::TWindowList(TKitMainMenu& menu, TMenuItem& windowMenu) : menu_(menu), windowMenu_(&windowMenu)
{
    // The area does not tell of a new title, nor of a document that closes in the background.
    connect(&windowMenu, &TMenuItem::OnClick, this, &TWindowList::Rebuild);
}

void TWindowList::Attach()
{
    if (area_)
        return;
    area_ = menu_.window()->findChild<QMdiArea*>();
    if (!area_)
        return;
    // Queued, since the area also reports while it is being destroyed.
    connect(area_, &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, &TWindowList::Rebuild); });
    Rebuild();
}

void TWindowList::Rebuild()
{
    if (!area_ || !windowMenu_)
        return;
    menu_.BeginUpdate();
    if (!marker_ || marker_->Parent() != windowMenu_)
        marker_ = &windowMenu_->Add(u"-"_qs);
    while (windowMenu_->Children().back() != marker_)
        windowMenu_->Delete(windowMenu_->Count() - 1);

    QList<QMdiSubWindow*> children = area_->subWindowList();
    children.removeIf([](const QMdiSubWindow* child) { return child->isHidden(); });
    std::ranges::stable_sort(children, [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        return a->windowTitle().compare(b->windowTitle(), Qt::CaseInsensitive) < 0;
    });
    marker_->setVisible(!children.isEmpty());
    for (int i = 0; i < children.size(); ++i)
        AddEntry(i + 1, *children[i]);
    menu_.EndUpdate();
}

void TWindowList::AddEntry(int number, QMdiSubWindow& child)
{
    TMenuItem& item = windowMenu_->Add(QString::number(number) + u' ' + EscapeHotkey(child.windowTitle()));
    item.Tag = reinterpret_cast<qintptr>(&child);
    item.RadioItem = true;
    item.SetGroupIndex(kWindowGroup);
    item.SetChecked(area_->currentSubWindow() == &child);
    connect(&item, &TMenuItem::OnClick, &child, &ActivateMDIChildClick);
}

} // namespace pelmora::menus
