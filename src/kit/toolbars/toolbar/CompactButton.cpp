#include "kit/toolbars/toolbar/CompactButton.h"

#include "kit/toolbars/stylers/Painting.h"
#include "kit/toolbars/toolbar/KitToolBar.h"

namespace pelmora::toolbars {

namespace {

constexpr int kFadeInterval = 40;
constexpr int kFadeStep = 20;

glow::TGlowColors Blend(glow::TGlowColors first, const glow::TGlowColors& second, int percent)
{
    using glow::TGlowColors;
    for (const auto color : {&TGlowColors::Color, &TGlowColors::ColorTo, &TGlowColors::ColorMirror,
                             &TGlowColors::ColorMirrorTo, &TGlowColors::BorderColor})
        first.*color = toolbars::BlendColor(first.*color, second.*color, percent);
    return first;
}

} // namespace

TCompactButton::TCompactButton(TKitCustomToolBar& toolBar) : toolBar_(toolBar)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void TCompactButton::Turn(TFade& fade, bool on)
{
    if (Store(fade.On, on))
        timer_.start(kFadeInterval);
}

void TCompactButton::Tick()
{
    bool moved = false;
    for (TFade* fade : {&hot_, &down_})
        moved |=
            Store(fade->Percent, std::clamp(fade->Percent + (fade->On ? kFadeStep : -kFadeStep), 0, 100));
    if (!moved)
        timer_.stop();
    toolBar_.update(toolBar_.GetCompactButtonRect().ToQRect());
}

std::optional<glow::TGlowColors> TCompactButton::Colors() const
{
    const glow::TGlowButtonAppearance& look = toolBar_.CurrentStyler().GlowButtonAppearance();
    if (down_.On || down_.Percent > 0)
        return Blend(look.Down, look.Hot, down_.Percent);
    if (hot_.Percent == 0)
        return std::nullopt;
    const TCaptionAppearance& caption = toolBar_.CurrentStyler().CaptionAppearance();
    const TColor plain = caption.CaptionColor();
    const TColor second = caption.CaptionColorTo() == clNone ? plain : caption.CaptionColorTo();
    return Blend(look.Hot, {plain, second, plain, plain, look.BorderColor()}, hot_.Percent);
}

void TCompactButton::Draw(TCanvas& canvas) const
{
    const TRect rect = toolBar_.GetCompactButtonRect();
    if (rect.IsEmpty())
        return;
    if (const auto colors = Colors())
        DrawVistaGradient(canvas, rect, *colors, {}, {}, toolBar_.isEnabled(), toolBar_.AntiAlias());
    const bool greyed = !toolBar_.isEnabled() && !toolBar_.OptionDisabledPicture().Empty();
    const glow::TGDIPPicture& picture = greyed ? toolBar_.OptionDisabledPicture() : toolBar_.OptionPicture();
    if (picture.MeasureImage())
        picture.Draw(canvas, rect.Left + std::max(0, (rect.Width() - picture.Width()) / 2),
                     rect.Top + std::max(0, (rect.Height() - picture.Height()) / 2));
}

} // namespace pelmora::toolbars
