#include "kit/toolbars/menus/KitMenus.h"

#include "kit/toolbars/menus/ItemPainting.h"
#include "kit/toolbars/menus/Painting.h"
#include "kit/toolbars/menus/WindowList.h"
#include "platform/ui/Strings.h"

#include <QApplication>

namespace pelmora::menus {

IKitMenuStylerHost* GetMenuHost(const QObject* object)
{
    if (const auto* item = qobject_cast<const TMenuItem*>(object))
        return dynamic_cast<IKitMenuStylerHost*>(item->GetParentMenu());
    return dynamic_cast<IKitMenuStylerHost*>(const_cast<QObject*>(object));
}

void RefreshMenu(IKitMenuStylerHost* host, bool remeasure)
{
    if (host)
        host->Refresh(remeasure);
}

TKitMenuHost::TKitMenuHost(TMenu& menu) : menu_(menu)
{
    // An animation would slide or fade in a picture of the popup taken before it has its place and its frame.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    CreateInternalMenuStyler();
}

TKitMenuHost::~TKitMenuHost()
{
    QObject::disconnect(assignedWatch_);
}

void TKitMenuHost::CreateInternalMenuStyler()
{
    QWidget* owner = &menu_.Widget();
    if (qobject_cast<TMainMenu*>(owner))
        internal_ = std::make_unique<TKitMenuStyler>(owner);
    else
        internal_ = std::make_unique<TCustomKitMenuStyler>(owner);
    internal_->setObjectName(u"InternalMenuStyler"_qs);
}

void TKitMenuHost::SetMenuStyler(TCustomKitMenuStyler* value)
{
    if (value == assigned_ || (value && value == internal_.get()))
        return;
    QObject::disconnect(assignedWatch_);
    assigned_ = value;
    if (value) {
        internal_.reset();
        assignedWatch_ = QObject::connect(value, &QObject::destroyed, [this] { SetMenuStyler(nullptr); });
    } else {
        CreateInternalMenuStyler();
    }
    GetCurrentMenuStyler().SetMenu(&menu_.Widget());
    menu_.UpdateItems();
}

void TKitMenuHost::Refresh(bool remeasure)
{
    if (remeasure)
        menu_.UpdateItems();
    else
        menu_.Repaint();
}

QString TKitMenuHost::Version() const
{
    return VersionText(GetVersionNr());
}

void TKitMenuHost::MeasureItem(const TMenuItem& item, int& width, int& height)
{
    MenuMeasureItem(item, width, height);
}

void TKitMenuHost::DrawItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, const TRect& area,
                            TOwnerDrawState state)
{
    MenuDrawItem(item, canvas, rect, area, state);
}

void TKitMenuHost::DrawBar(TCanvas& canvas, const TRect& rect)
{
    const TRootItem& root = GetCurrentMenuStyler().RootItem();
    DrawGradientBox(canvas, rect, root.Color(), root.ColorTo(), root.GradientDirection(), clNone, true);
}

void TKitMenuHost::DrawPopup(TCanvas& canvas, const TRect& rect, const TRect& barItem)
{
    PaintPopupFrame(GetCurrentMenuStyler(), canvas, rect, barItem);
}

TKitMainMenu::TKitMainMenu(QWidget* owner) : TMainMenu(owner), TKitMenuHost(static_cast<TMenu&>(*this))
{
    SetPainter(StyledPainter());
    SetOwnerDraw(true);
}

TKitMainMenu::~TKitMainMenu()
{
    SetPainter(nullptr);
}

void TKitMainMenu::BeginUpdate()
{
    ++updateCount_;
    setUpdatesEnabled(false);
}

void TKitMainMenu::EndUpdate()
{
    updateCount_ = std::max(0, updateCount_ - 1);
    if (Updating())
        return;
    setUpdatesEnabled(true);
    Refresh(true);
}

void TKitMainMenu::SetWindowMenu(TMenuItem* item)
{
    windowList_ = item ? std::make_unique<TWindowList>(*this, *item) : nullptr;
    Refresh(false);
}

void TKitMainMenu::Refresh(bool remeasure)
{
    if (Updating())
        return;
    TKitMenuHost::Refresh(remeasure);
    if (windowList_)
        windowList_->Attach();
}

void TKitMainMenu::MenuChanged()
{
    Refresh(false);
}

void TKitMainMenu::showEvent(QShowEvent* event)
{
    TMainMenu::showEvent(event);
    Refresh(false);
}

TKitPopupMenu::TKitPopupMenu(QWidget* owner) : TPopupMenu(owner), TKitMenuHost(static_cast<TMenu&>(*this))
{
    SetPainter(StyledPainter());
    SetOwnerDraw(true);
}

TKitPopupMenu::~TKitPopupMenu()
{
    SetPainter(nullptr);
}

void TKitPopupMenu::Popup(int x, int y)
{
    if (Items().Count() > 0)
        TPopupMenu::Popup(x, y);
}

} // namespace pelmora::menus
