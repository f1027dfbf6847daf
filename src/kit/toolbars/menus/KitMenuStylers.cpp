#include "kit/toolbars/menus/KitMenuStylers.h"

#include "kit/toolbars/menus/Schemes.h"
#include "platform/ui/Theme.h"

namespace pelmora::menus {

TKitMenuOfficeStyler::TKitMenuOfficeStyler(QObject* owner) : TCustomKitMenuStyler(owner)
{
    SetStyle(osOffice2003Blue);
    connect(&TTheme::Current(), &TTheme::OnChange, this, &TKitMenuOfficeStyler::AdaptToTheme);
}

void TKitMenuOfficeStyler::WriteStyle(TOfficeStyle& field, TOfficeStyle value)
{
    ApplyOfficeScheme(*this, value);
    Refresh(field, value);
}

void TKitMenuOfficeStyler::AdaptToTheme()
{
    if (!AutoThemeAdapt())
        return;
    switch (DetectXPColorScheme()) {
    case xpBlue: return SetStyle(osOffice2003Blue);
    case xpGreen: return SetStyle(osOffice2003Olive);
    case xpGray: return SetStyle(osOffice2003Silver);
    case xpNone: return SetStyle(osOfficeXP);
    }
}

void TKitMenuOfficeStyler::ApplyStyleCode(std::uint8_t code)
{
    constexpr TOfficeStyle kByCode[] = {osOffice2003Blue, osOffice2003Silver,   osOffice2003Olive, osOfficeXP,
                                        osOffice2007Luna, osOffice2007Obsidian, osOfficeXP,        osOfficeXP,
                                        osCustom,         osOffice2007Silver};
    const std::size_t index = code % 128;
    if (index < std::size(kByCode) && kByCode[index] != osCustom)
        SetStyle(kByCode[index]);
}

void TKitMenuFantasyStyler::WriteStyle(TFantasyStyle& field, TFantasyStyle value)
{
    ApplyFantasyScheme(*this, value);
    Refresh(field, value);
}

} // namespace pelmora::menus
