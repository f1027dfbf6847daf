#include "kit/toolbars/stylers/ToolBarStyler.h"

#include "kit/toolbars/menus/MenuStyler.h"

namespace pelmora::toolbars {

TCustomKitToolBarStyler::TCustomKitToolBarStyler(QObject* owner)
    : QObject(owner), internalMenuStyler_(new menus::TKitMenuStyler(this))
{
    internalMenuStyler_->setObjectName(u"InternalMenuStyler"_qs);
    ColorHot().SetColor(clNone);
    ColorHot().SetColorTo(clNone);

    const std::pair<TPersistent*, TStylerChange> reporters[] = {
        {&CaptionAppearance_, scColors},
        {&Color_, scColors},
        {&DockColor_, scColors},
        {&ContainerAppearance_, scContainer},
        {&GlowButtonAppearance_, scGlowButtons},
        {&CompactGlowButtonAppearance_, scGlowButtons},
        {&TabAppearance_, scGroups},
        {&PageAppearance_, scGroups},
        {&GroupAppearance_, scGroups},
        {&PagerCaption_, scPagerCaption},
    };
    for (const auto& [part, code] : reporters)
        connect(part, &TPersistent::OnChange, this, [this, code = code] { NotifyStylerClients(code); });
}

void TCustomKitToolBarStyler::SetKitMenuStyler(menus::TCustomKitMenuStyler* value)
{
    disconnect(menuStylerWatch_);
    menuStyler_ = value;
    if (value)
        menuStylerWatch_ = connect(value, &QObject::destroyed, this, [this] { SetKitMenuStyler(nullptr); });
    NotifyStylerClients(scMenuStyler);
}

menus::TCustomKitMenuStyler& TCustomKitToolBarStyler::CurrentMenuStyler() const
{
    return menuStyler_ ? *menuStyler_ : *internalMenuStyler_;
}

void TCustomKitToolBarStyler::RegisterStylerClient(QObject* client)
{
    if (!clients_.contains(client))
        clients_.append(client);
}

void TCustomKitToolBarStyler::UnregisterStylerClient(QObject* client)
{
    clients_.removeAll(client);
}

void TCustomKitToolBarStyler::NotifyStylerClients(TStylerChange code)
{
    clients_.removeAll(nullptr);
    // A client may answer by changing the list.
    for (const QPointer<QObject>& listed : TDbgList<QPointer<QObject>>(clients_)) {
        auto* client = dynamic_cast<IStylerClient*>(listed.data());
        if (client && clients_.contains(listed))
            client->StylerChanged(code);
    }
}

void TCustomKitToolBarStyler::Assign(const QObject& source)
{
    const auto& other = AssignSource<TCustomKitToolBarStyler>(source, *this);
    if (other.KitMenuStyler())
        CurrentMenuStyler().AssignLook(*other.KitMenuStyler());
    SetColor(other.Color());
    SetDockColor(other.DockColor());
    BackGround_ = other.BackGround_;
    SetBackGroundTransparent(other.BackGroundTransparent());
    SetBackGroundDisplay(other.BackGroundDisplay());
    Font_ = other.Font_;
    SetDragGripStyle(other.DragGripStyle());
    DragGripImage_ = other.DragGripImage_;
    RightHandleImage_ = other.RightHandleImage_;
    SetFloatingWindowBorderColor(other.FloatingWindowBorderColor());
    SetFloatingWindowBorderWidth(other.FloatingWindowBorderWidth());
    SetCaptionAppearance(other.CaptionAppearance());
    SetButtonAppearance(other.ButtonAppearance());
}

} // namespace pelmora::toolbars
