#include "kit/panels/KitPanelStyler.h"

#include "kit/panels/KitPanel.h"
#include "kit/panels/PanelPresets.h"
#include "kit/panels/ThemeNotifier.h"
#include "platform/ui/Guard.h"

#include <array>

namespace pelmora::panels {

namespace {

// By the toolbar's style code; psCustom leaves the style alone.
constexpr std::array kStylesByCode = {
    psOffice2003Blue, psOffice2003Silver,   psOffice2003Olive, psOffice2003Classic,
    psOffice2007Luna, psOffice2007Obsidian, psWindowsXP,       psWhidbey,
    psCustom,         psOffice2007Silver,
};

// By TXPColorScheme.
constexpr std::array kStylesByScheme = {psXP, psOffice2003Blue, psOffice2003Olive, psOffice2003Silver};

} // namespace

TKitPanelStyler::TKitPanelStyler(QObject* owner) : QObject(owner)
{
    SetStyle(psXP);
    Connect(new TThemeNotifierWindow(this), &TThemeNotifierWindow::OnThemeChange, this,
            &TKitPanelStyler::AdaptToTheme);
    Connect(settings_, &TPersistent::OnChange, this, &TKitPanelStyler::UpdatePanels);
}

void TKitPanelStyler::SetStyle(TKitPanelStyle value)
{
    style_ = value;
    settings_->BeginUpdate();
    ApplyPreset(*settings_, value);
    settings_->EndUpdate();
}

void TKitPanelStyler::ApplyStyleCode(std::uint8_t code)
{
    const std::size_t index = code % 128;
    if (index < kStylesByCode.size() && kStylesByCode[index] != psCustom)
        SetStyle(kStylesByCode[index]);
}

void TKitPanelStyler::AdaptToTheme()
{
    if (AutoThemeAdapt)
        SetStyle(kStylesByScheme[DetectXPColorScheme()]);
}

void TKitPanelStyler::UpdatePanels()
{
    const auto* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        return;
    // A handler of one panel may destroy another.
    const auto found = owner->findChildren<TCustomKitPanel*>();
    for (const auto& panel : QList<QPointer<TCustomKitPanel>>(found.begin(), found.end()))
        if (panel && panel->Styler() == this && panel->window() == owner->window())
            panel->ApplySettings(*settings_);
}

} // namespace pelmora::panels
