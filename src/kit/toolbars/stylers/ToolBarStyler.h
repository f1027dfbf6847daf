#pragma once

#include "kit/toolbars/glow/GlowButtonAppearance.h"
#include "kit/toolbars/stylers/DbgList.h"
#include "kit/toolbars/stylers/GroupAppearances.h"

#include <QImage>
#include <QPointer>

#include <cstdint>

namespace pelmora::menus {
class TCustomKitMenuStyler;
}
Q_MOC_INCLUDE("kit/toolbars/menus/MenuStyler.h")

namespace pelmora::toolbars {

/// What kind of property of a styler has changed.
enum TStylerChange {
    scBackground = 1,
    scColors = 2,
    scContainer = 4,
    scDragGrip = 5,
    scMenuStyler = 6,
    scGlowButtons = 7,
    scGroups = 10,
    scPagerCaption = 11,
};

/// A control that takes its look from a styler.
class IStylerClient {
public:
    virtual void StylerChanged(TStylerChange code) = 0;

protected:
    ~IStylerClient() = default;
};

/// One complete look for dock panels and toolbars. It tells its clients of changes, except those of
/// `ButtonAppearance`, `ColorHot` and `DragGripImage`.
class TCustomKitToolBarStyler : public QObject {
    Q_OBJECT
    Q_PROPERTY(pelmora::menus::TCustomKitMenuStyler* KitMenuStyler READ KitMenuStyler WRITE SetKitMenuStyler)
    PELMORA_PROPERTY(QImage, BackGround, {}, Write<scBackground>);
    PELMORA_PROPERTY(bool, BackGroundTransparent, true, Update<scBackground>);
    PELMORA_PROPERTY(pelmora::toolbars::TBackGroundDisplay, BackGroundDisplay, bdTile, Update<scBackground>);
    PELMORA_PROPERTY(TColor, BorderColor, clNone, Update<scColors>);
    PELMORA_PROPERTY(TColor, BorderColorHot, clNone, Update<scColors>);
    PELMORA_OBJECT_PROPERTY(TButtonAppearance, ButtonAppearance);
    PELMORA_OBJECT_PROPERTY(TCaptionAppearance, CaptionAppearance);
    PELMORA_PROPERTY(TFont, CaptionFont, {}, Write<scColors>);
    PELMORA_OBJECT_PROPERTY(TGradientBackground, Color);
    PELMORA_OBJECT_PROPERTY(TGradientBackground, ColorHot);
    PELMORA_OBJECT_PROPERTY(glow::TGlowButtonAppearance, CompactGlowButtonAppearance);
    PELMORA_OBJECT_PROPERTY(TContainerAppearance, ContainerAppearance);
    PELMORA_OBJECT_PROPERTY(TGradientBackground, DockColor);
    PELMORA_PROPERTY(pelmora::toolbars::TDragGripStyle, DragGripStyle, dsDots, Update<scDragGrip>);
    PELMORA_PROPERTY(QImage, DragGripImage, {}, Store);
    PELMORA_PROPERTY(TColor, FloatingWindowBorderColor, 0x6D6D6D, Update<scColors>);
    PELMORA_PROPERTY(int, FloatingWindowBorderWidth, 2, Update<scColors>);
    PELMORA_PROPERTY(TFont, Font, {}, Write<scBackground>);
    PELMORA_OBJECT_PROPERTY(glow::TGlowButtonAppearance, GlowButtonAppearance);
    PELMORA_OBJECT_PROPERTY(TGroupAppearance, GroupAppearance);
    PELMORA_OBJECT_PROPERTY(TVistaBackground, PageAppearance);
    PELMORA_OBJECT_PROPERTY(TVistaTextBackground, PagerCaption);
    PELMORA_PROPERTY(QImage, RightHandleImage, {}, Write<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColor, 0x9E9E9E, Update<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColorTo, clBlack, Update<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColorHot, 0xD2BDB6, Update<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColorHotTo, clBlack, Update<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColorDown, 0x76C1FF, Update<scColors>);
    PELMORA_PROPERTY(TColor, RightHandleColorDownTo, 0x2DA0FF, Update<scColors>);
    PELMORA_OBJECT_PROPERTY(TTabAppearance, TabAppearance);

public:
    explicit TCustomKitToolBarStyler(QObject* owner = nullptr);

    menus::TCustomKitMenuStyler* KitMenuStyler() const { return menuStyler_; }
    void SetKitMenuStyler(menus::TCustomKitMenuStyler* value);
    /// `KitMenuStyler`, or else the styler's own.
    menus::TCustomKitMenuStyler& CurrentMenuStyler() const;

    bool RoundedCorners() const { return roundedCorners_; }
    void SetRoundedCorners(bool value) { Write<scColors>(roundedCorners_, value); }
    /// 1 is sunken; 2 and 3 are raised.
    std::uint8_t BevelKind() const { return bevelKind_; }
    void SetBevelKind(std::uint8_t value) { Update<scColors>(bevelKind_, value); }
    bool BevelVisible() const { return bevelVisible_; }
    void SetBevelVisible(bool value) { Update<scColors>(bevelVisible_, value); }
    /// What toolbars hand on to their controls, unless it is `bsCustom`.
    std::uint8_t StyleCode() const { return styleCode_; }

    /// The client is an `IStylerClient`. It is listed once however often it registers, and drops out when it
    /// dies.
    void RegisterStylerClient(QObject* client);
    void UnregisterStylerClient(QObject* client);
    void NotifyStylerClients(TStylerChange code);

    /// Copies the backgrounds, `Font`, the grip, the floating border and the looks of captions, buttons and
    /// menus. The colours of the right handle and all else stay. Only plain values that change are announced.
    void Assign(const QObject& source);

protected:
    void SetStyleCode(std::uint8_t value) { styleCode_ = value; }

private:
    template <TStylerChange Code, class T>
    void Write(T& field, const T& value)
    {
        field = value;
        NotifyStylerClients(Code);
    }

    template <TStylerChange Code, class T>
    void Update(T& field, const T& value)
    {
        if (Store(field, value))
            NotifyStylerClients(Code);
    }

    TDbgList<QPointer<QObject>> clients_;
    menus::TCustomKitMenuStyler* internalMenuStyler_;
    menus::TCustomKitMenuStyler* menuStyler_ = nullptr;
    QMetaObject::Connection menuStylerWatch_;
    bool roundedCorners_ = true;
    std::uint8_t bevelKind_ = 0;
    bool bevelVisible_ = false;
    std::uint8_t styleCode_ = 0;
};

} // namespace pelmora::toolbars
