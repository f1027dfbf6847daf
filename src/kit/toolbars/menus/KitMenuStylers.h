#pragma once

#include "kit/toolbars/menus/MenuStyler.h"
#include "platform/ui/StyleTarget.h"

namespace pelmora::menus {

/// A menu styler with the office colour schemes. Writing `Style` fills in the scheme's properties; those that
/// the scheme does not name keep what they had.
class TKitMenuOfficeStyler : public TCustomKitMenuStyler, public IKitStyleTarget {
    Q_OBJECT
    PELMORA_PROPERTY(bool, AutoThemeAdapt, false, Store);
    PELMORA_PROPERTY(pelmora::menus::TOfficeStyle, Style, osOffice2003Blue, WriteStyle);

public:
    explicit TKitMenuOfficeStyler(QObject* owner = nullptr);

    /// With `AutoThemeAdapt`, takes the scheme that suits the desktop's. It runs at each change of that;
    /// whoever sets the styler up calls it once.
    void AdaptToTheme();
    void ApplyStyleCode(std::uint8_t code) override;

private:
    void WriteStyle(TOfficeStyle& field, TOfficeStyle value);
};

/// A menu styler with the fantasy colour schemes. It has the plain styler's look until `Style` is written.
class TKitMenuFantasyStyler : public TCustomKitMenuStyler {
    Q_OBJECT
    PELMORA_PROPERTY(pelmora::menus::TFantasyStyle, Style, fsArctic, WriteStyle);

public:
    using TCustomKitMenuStyler::TCustomKitMenuStyler;

private:
    void WriteStyle(TFantasyStyle& field, TFantasyStyle value);
};

} // namespace pelmora::menus
