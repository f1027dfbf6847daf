#include "kit/toolbars/stylers/Appearances.h"

namespace pelmora::toolbars {

void TGradientBackground::Assign(const QObject& source)
{
    if (const auto* other = qobject_cast<const TGradientBackground*>(&source)) {
        Color_ = other->Color_;
        ColorTo_ = other->ColorTo_;
        Direction_ = other->Direction_;
        Steps_ = other->Steps_;
    }
}

void TButtonAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TButtonAppearance>(source, *this);
    Color_ = other.Color_;
    ColorTo_ = other.ColorTo_;
    ColorHot_ = other.ColorHot_;
    ColorHotTo_ = other.ColorHotTo_;
    ColorDown_ = other.ColorDown_;
    ColorDownTo_ = other.ColorDownTo_;
    ColorChecked_ = other.ColorChecked_;
    ColorCheckedTo_ = other.ColorCheckedTo_;
    CaptionTextColor_ = other.CaptionTextColor_;
    CaptionTextColorHot_ = other.CaptionTextColorHot_;
    CaptionTextColorDown_ = other.CaptionTextColorDown_;
    CaptionTextColorChecked_ = other.CaptionTextColorChecked_;
    GradientDirection_ = other.GradientDirection_;
    BorderColor_ = other.BorderColor_;
    BorderHotColor_ = other.BorderHotColor_;
    BorderDownColor_ = other.BorderDownColor_;
    BorderCheckedColor_ = other.BorderCheckedColor_;
}

void TButtonAppearance::WriteFont(TFont& field, const TFont& value)
{
    field = value;
    Changed();
}

void TCaptionAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TCaptionAppearance>(source, *this);
    CaptionColor_ = other.CaptionColor_;
    CaptionColorTo_ = other.CaptionColorTo_;
    CaptionTextColor_ = other.CaptionTextColor_;
    CaptionBorderColor_ = other.CaptionBorderColor_;
    CaptionBorderColorHot_ = other.CaptionBorderColorHot_;
    CaptionColorHot_ = other.CaptionColorHot_;
    SetCaptionColorHotTo(other.CaptionColorHotTo());
    SetCaptionTextColorHot(other.CaptionTextColorHot());
}

void TPersistence::Assign(const QObject& source)
{
    const auto& other = AssignSource<TPersistence>(source, *this);
    Location_ = other.Location_;
    Key_ = other.Key_;
    Section_ = other.Section_;
    Enabled_ = other.Enabled_;
}

void TKitToolBarButtonDrawPosition::Assign(const QObject& source)
{
    if (const auto* other = qobject_cast<const TKitToolBarButtonDrawPosition*>(&source)) {
        Enabled_ = other->Enabled_;
        TextX_ = other->TextX_;
        TextY_ = other->TextY_;
        ImageX_ = other->ImageX_;
        ImageY_ = other->ImageY_;
    }
}

} // namespace pelmora::toolbars
