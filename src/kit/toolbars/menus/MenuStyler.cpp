#include "kit/toolbars/menus/MenuStyler.h"

#include "kit/toolbars/menus/KitMenus.h"

namespace pelmora::menus {

TCustomKitMenuStyler::TCustomKitMenuStyler(QObject* owner)
{
    setParent(owner);
    const TMenuAppearance* parts[] = {&Background_, &IconBar_, &SelectedItem_, &RootItem_,
                                      &Glyphs_,     &SideBar_, &Separator_};
    for (const TMenuAppearance* part : parts)
        connect(part, &TMenuAppearance::OnRefresh, this, &TMenuAppearance::OnRefresh);
    connect(this, &TMenuAppearance::OnRefresh, this, &TCustomKitMenuStyler::RefreshServedMenu);
}

void TCustomKitMenuStyler::SetMenu(QObject* menu)
{
    menu_ = menu;
    Q_EMIT OnRefresh(rkRepaint);
}

void TCustomKitMenuStyler::RefreshServedMenu(TRefreshKind kind)
{
    if (kind != rkRemeasureMainMenu || qobject_cast<TKitMainMenu*>(menu_))
        RefreshMenu(GetMenuHost(menu_), kind != rkRepaint);
}

void TCustomKitMenuStyler::Assign(const QObject& source)
{
    AssignLook(AssignSource<TKitMenuStyler>(source, *this));
}

void TCustomKitMenuStyler::AssignLook(const TCustomKitMenuStyler& other)
{
    SetBackground(other.Background());
    SetIconBar(other.IconBar());
    SetSelectedItem(other.SelectedItem());
    SetRootItem(other.RootItem());
    SetGlyphs(other.Glyphs());
    SetSideBar(other.SideBar());
    SetSeparator(other.Separator());
    SetFont(other.Font());
    SetUseSystemFont(other.UseSystemFont());
}

} // namespace pelmora::menus
