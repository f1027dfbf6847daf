#pragma once

#include "kit/toolbars/menus/Appearances.h"

#include <QPointer>
#include <QSignalBlocker>

namespace pelmora::menus {

/// An owned part, `Name_`. `SetName()` copies into it with its `Assign`, and then refreshes as `kind` says,
/// whatever the part's own writes would have asked for.
#define PELMORA_MENU_PART(Type, Name, kind)                                                                  \
    PELMORA_OWNED_PROPERTY(Type, Name,                                                                       \
                           [this](Type& part, const Type& value) { AssignPart(part, value, kind); })

/// The complete look of a styled menu. Any number of menus may use it; the one it was last given to is the
/// one that its writes refresh.
class TCustomKitMenuStyler : public TMenuAppearance {
    Q_OBJECT
    PELMORA_MENU_PART(TBackground, Background, rkRepaint);
    PELMORA_MENU_PART(TIconBar, IconBar, rkRepaint);
    PELMORA_MENU_PART(TSelectedItem, SelectedItem, rkRepaint);
    PELMORA_MENU_PART(TRootItem, RootItem, rkRepaint);
    PELMORA_MENU_PART(TMenuGlyphs, Glyphs, rkRepaint);
    PELMORA_MENU_PART(TSideBar, SideBar, rkRemeasure);
    PELMORA_MENU_PART(TSeparator, Separator, rkRepaint);
    PELMORA_PROPERTY(TFont, Font, ScreenMenuFont(), Remeasure);
    PELMORA_PROPERTY(bool, UseSystemFont, true, Remeasure);
    PELMORA_PROPERTY(TColor, MenuBorderColor, 0x7C7C94, Store);

public:
    explicit TCustomKitMenuStyler(QObject* owner = nullptr);

    /// The served menu; null when there is none or it has gone.
    QObject* Menu() const { return menu_; }
    void SetMenu(QObject* menu);
    /// Accepts only a `TKitMenuStyler`, and leaves `MenuBorderColor` as it is.
    void Assign(const QObject& source);
    /// What `Assign` copies, from a styler of any kind: one with colour schemes keeps its look in the same
    /// parts.
    void AssignLook(const TCustomKitMenuStyler& other);

private:
    template <class Part>
    void AssignPart(Part& part, const Part& value, TRefreshKind kind)
    {
        {
            const QSignalBlocker quiet(part);
            part.Assign(value);
        }
        Q_EMIT OnRefresh(kind);
    }
    void RefreshServedMenu(TRefreshKind kind);

    QPointer<QObject> menu_;
};

/// A styler without colour schemes.
class TKitMenuStyler : public TCustomKitMenuStyler {
    Q_OBJECT

public:
    using TCustomKitMenuStyler::TCustomKitMenuStyler;
};

} // namespace pelmora::menus

#undef PELMORA_MENU_PART
