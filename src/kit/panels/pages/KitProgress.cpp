#include "kit/panels/pages/KitProgress.h"

#include "platform/ui/Strings.h"

namespace pelmora::pages {

namespace {

constexpr std::uint32_t kVersion = 0x01020000;

} // namespace

TKitProgress::TKitProgress(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setValue(0);
}

void TKitProgress::SetBarColor(TColor value)
{
    barColor_ = value;
    ApplyColor(QPalette::Highlight, value);
}

void TKitProgress::SetBkColor(TColor value)
{
    bkColor_ = value;
    ApplyColor(QPalette::Base, value);
}

QString TKitProgress::Version() const
{
    return VersionText(kVersion);
}

void TKitProgress::ApplyColor(QPalette::ColorRole role, TColor color)
{
    QPalette colors = palette();
    colors.setColor(role, ToQColor(color));
    setPalette(colors);
}

} // namespace pelmora::pages
