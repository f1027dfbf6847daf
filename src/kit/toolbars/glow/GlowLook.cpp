#include "kit/toolbars/glow/GlowLook.h"

#include <algorithm>

namespace pelmora::glow {

namespace {

/// Changes the five colours and keeps the kinds of gradient.
void Blend(TGlowColors& colors, const TGlowColors& first, const TGlowColors& second, int percent)
{
    for (const auto color : {&TGlowColors::Color, &TGlowColors::ColorTo, &TGlowColors::ColorMirror,
                             &TGlowColors::ColorMirrorTo, &TGlowColors::BorderColor})
        colors.*color = glow::BlendColor(first.*color, second.*color, percent);
}

bool IsChecked(const TGlowStatus& status)
{
    return status.State == stLatched || (status.State == stDown && status.Style == bsCheck);
}

TGlowLook SettledLook(const TGlowButtonAppearance& appearance, const TGlowStatus& status)
{
    if (status.LooksDisabled)
        return {appearance.Disabled, false};
    if (IsChecked(status))
        return {appearance.Checked, false};
    if (status.State == stDown)
        return {appearance.Down, true};
    return {status.Hover ? appearance.Hot : appearance.Normal, status.Hover};
}

void ApplyFade(TGlowColors& colors, const TGlowButtonAppearance& appearance, const TGlowStatus& status)
{
    const TGlowFade& fade = status.Fade;
    if (status.Pressed && status.Style == bsCheck) {
        Blend(colors, appearance.Down, appearance.Checked, fade.PushStep);
        colors.BorderColor =
            glow::BlendColor(appearance.Down.BorderColor, appearance.Hot.BorderColor, fade.PushStep);
    } else if (IsChecked(status)) {
        if (status.Hover)
            Blend(colors, appearance.Checked, appearance.Down, fade.PushStep);
    } else if (status.Pressed) {
        Blend(colors, appearance.Down, appearance.Hot, fade.PushStep);
    } else if (!status.Transparent) {
        Blend(colors, appearance.Hot, appearance.Normal, fade.HoverStep);
    }
}

} // namespace

bool TGlowFade::Advance()
{
    if (!Running())
        return false;
    int& step = Mode == fmHover ? HoverStep : PushStep;
    const int next = step + Increment;
    step = std::clamp(next, 0, 100);
    if (step != next)
        Mode = fmIdle;
    return Running();
}

TGlowLook ChooseLook(const TGlowButtonAppearance& appearance, const TGlowStatus& status)
{
    TGlowLook look = SettledLook(appearance, status);
    if (status.LooksDisabled)
        return look;
    if (status.FocusedHot && !status.Pressed)
        return {appearance.Hot, true};
    if (status.Fade.Running())
        ApplyFade(look.Colors, appearance, status);
    if (status.HeldSegment || (status.Style == bsCheck && status.State == stDown))
        look.Colors.BorderColor = appearance.Normal.BorderColor;
    return look;
}

} // namespace pelmora::glow
