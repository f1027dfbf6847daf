#include "kit/toolbars/stylers/GroupAppearances.h"

namespace pelmora::toolbars {

void TContainerAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TContainerAppearance>(source, *this);
    SetLineColor(other.LineColor());
    SetLine3D(other.Line3D());
}

TCustomTabAppearance::TCustomTabAppearance()
{
    connect(&backGround_, &TPersistent::OnChange, this, &TPersistent::OnChange);
}

void TCustomTabAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TCustomTabAppearance>(source, *this);
    BorderColor_ = other.BorderColor_;
    BorderColorHot_ = other.BorderColorHot_;
    BorderColorSelected_ = other.BorderColorSelected_;
    BorderColorSelectedHot_ = other.BorderColorSelectedHot_;
    BorderColorDisabled_ = other.BorderColorDisabled_;
    BorderColorDown_ = other.BorderColorDown_;
    Color_ = other.Color_;
    ColorTo_ = other.ColorTo_;
    ColorSelected_ = other.ColorSelected_;
    ColorSelectedTo_ = other.ColorSelectedTo_;
    ColorDisabled_ = other.ColorDisabled_;
    ColorDisabledTo_ = other.ColorDisabledTo_;
    ColorHot_ = other.ColorHot_;
    ColorHotTo_ = other.ColorHotTo_;
    ColorMirror_ = other.ColorMirror_;
    ColorMirrorTo_ = other.ColorMirrorTo_;
    ColorMirrorHot_ = other.ColorMirrorHot_;
    ColorMirrorHotTo_ = other.ColorMirrorHotTo_;
    ColorMirrorSelected_ = other.ColorMirrorSelected_;
    ColorMirrorSelectedTo_ = other.ColorMirrorSelectedTo_;
    ColorMirrorDisabled_ = other.ColorMirrorDisabled_;
    ColorMirrorDisabledTo_ = other.ColorMirrorDisabledTo_;
    TextColorSelected_ = other.TextColorSelected_;
    TextColorDisabled_ = other.TextColorDisabled_;
    Gradient_ = other.Gradient_;
    GradientMirror_ = other.GradientMirror_;
    GradientHot_ = other.GradientHot_;
    GradientMirrorHot_ = other.GradientMirrorHot_;
    GradientSelected_ = other.GradientSelected_;
    GradientMirrorSelected_ = other.GradientMirrorSelected_;
    GradientDisabled_ = other.GradientDisabled_;
    GradientMirrorDisabled_ = other.GradientMirrorDisabled_;
    Font_ = other.Font_;
    SetTextColor(other.TextColor());
    SetTextColorHot(other.TextColorHot());
    backGround_.Assign(other.backGround_);
}

void TVistaBackground::Assign(const QObject& source)
{
    const auto& other = AssignSource<TVistaBackground>(source, *this);
    Steps_ = other.Steps_;
    Color_ = other.Color_;
    ColorTo_ = other.ColorTo_;
    ColorMirror_ = other.ColorMirror_;
    ColorMirrorTo_ = other.ColorMirrorTo_;
    BorderColor_ = other.BorderColor_;
    SetGradient(other.Gradient());
    SetGradientMirror(other.GradientMirror());
}

void TVistaTextBackground::Assign(const QObject& source)
{
    TVistaBackground::Assign(source);
    if (const auto* other = qobject_cast<const TVistaTextBackground*>(&source)) {
        SetTextColor(other->TextColor());
        SetFont(other->Font());
    }
}

TToolBarAppearance::TToolBarAppearance()
{
    ColorHot().SetColor(clNone);
    ColorHot().SetColorTo(clNone);
}

void TToolBarAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TToolBarAppearance>(source, *this);
    SetColor(other.Color());
    SetColorHot(other.ColorHot());
    BorderColor_ = other.BorderColor_;
    BorderColorHot_ = other.BorderColorHot_;
}

TGroupAppearance::TGroupAppearance()
{
    const TPersistent* parts[] = {&CaptionAppearance_, &PageAppearance_, &TabAppearance_,
                                  &ToolBarAppearance_};
    for (const TPersistent* part : parts)
        connect(part, &TPersistent::OnChange, this, &TPersistent::OnChange);
}

void TGroupAppearance::Assign(const QObject& source)
{
    const auto& other = AssignSource<TGroupAppearance>(source, *this);
    SetCaptionAppearance(other.CaptionAppearance());
    SetPageAppearance(other.PageAppearance());
    SetTabAppearance(other.TabAppearance());
    Steps = other.Steps;
    Color_ = other.Color_;
    ColorTo_ = other.ColorTo_;
    ColorMirror_ = other.ColorMirror_;
    ColorMirrorTo_ = other.ColorMirrorTo_;
    BorderColor_ = other.BorderColor_;
    TextColor_ = other.TextColor_;
    Font_ = other.Font_;
    SetGradient(other.Gradient());
    SetGradientMirror(other.GradientMirror());
}

} // namespace pelmora::toolbars
