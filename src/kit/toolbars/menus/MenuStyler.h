#pragma once

#include "kit/toolbars/menus/Appearances.h"

#include <QPointer>

namespace pelmora::menus {

/// The complete look of a styled menu. Any number of menus may use it; the one it was last given to is the
/// one that its writes refresh.
class TCustomKitMenuStyler : public TMenuAppearance {
    Q_OBJECT
    PELMORA_OBJECT_PROPERTY(TBackground, Background);
    PELMORA_OBJECT_PROPERTY(TIconBar, IconBar);
    PELMORA_OBJECT_PROPERTY(TSelectedItem, SelectedItem);
    PELMORA_OBJECT_PROPERTY(TRootItem, RootItem);
    PELMORA_OBJECT_PROPERTY(TMenuGlyphs, Glyphs);
    PELMORA_OBJECT_PROPERTY(TSideBar, SideBar);
    PELMORA_OBJECT_PROPERTY(TSeparator, Separator);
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

private:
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
