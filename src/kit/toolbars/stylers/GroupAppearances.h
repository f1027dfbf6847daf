#pragma once

#include "kit/toolbars/glow/Types.h"
#include "kit/toolbars/stylers/Appearances.h"

namespace pelmora::toolbars {

/// The line around a container of toolbars.
class TContainerAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, LineColor, clBtnShadow, Update);
    PELMORA_PROPERTY(bool, Line3D, true, Update);

public:
    void Assign(const QObject& source);
};

/// The colours of a tab in each of its states.
class TCustomTabAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, BorderColor, clBtnFace, Update);
    PELMORA_PROPERTY(TColor, BorderColorHot, clBlue, Store);
    PELMORA_PROPERTY(TColor, BorderColorSelected, clBtnFace, Update);
    PELMORA_PROPERTY(TColor, BorderColorSelectedHot, clNone, Update);
    PELMORA_PROPERTY(TColor, BorderColorDisabled, clNone, Update);
    PELMORA_PROPERTY(TColor, BorderColorDown, clNone, Update);
    PELMORA_PROPERTY(TColor, Color, clBtnFace, Update);
    PELMORA_PROPERTY(TColor, ColorTo, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorSelected, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorSelectedTo, clBtnFace, Update);
    PELMORA_PROPERTY(TColor, ColorDisabled, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorDisabledTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorHot, clYellow, Update);
    PELMORA_PROPERTY(TColor, ColorHotTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorMirror, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorTo, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorHot, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorHotTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorSelected, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorSelectedTo, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorDisabled, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorDisabledTo, clNone, Update);
    PELMORA_PROPERTY(TColor, TextColor, clBlue, Update);
    PELMORA_PROPERTY(TColor, TextColorHot, clBlue, Update);
    PELMORA_PROPERTY(TColor, TextColorSelected, clBlue, Update);
    PELMORA_PROPERTY(TColor, TextColorDisabled, clWhite, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, Gradient, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirror, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientHot, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirrorHot, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientSelected, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirrorSelected, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientDisabled, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirrorDisabled, glow::ggVertical, Update);
    PELMORA_PROPERTY(TFont, Font, MakeFont(u"Tahoma"_qs, 8), Store);

public:
    TCustomTabAppearance();

    /// Reports only a new `TextColor` or `TextColorHot`.
    void Assign(const QObject& source);

protected:
    TGradientBackground backGround_;
};

/// The colours of tabs, with the background they stand on.
class TTabAppearance : public TCustomTabAppearance {
    Q_OBJECT
    Q_PROPERTY(TGradientBackground* BackGround READ BackGroundObject CONSTANT)

public:
    TGradientBackground& BackGround() { return backGround_; }
    const TGradientBackground& BackGround() const { return backGround_; }
    void SetBackGround(const TGradientBackground& value) { backGround_.Assign(value); }

private:
    TGradientBackground* BackGroundObject() { return &backGround_; }
};

/// A gradient above its mirror gradient, within a border.
class TVistaBackground : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, BorderColor, clGray, Update);
    PELMORA_PROPERTY(TColor, Color, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorTo, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirror, clSilver, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorTo, clWhite, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, Gradient, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirror, glow::ggVertical, Update);
    PELMORA_PROPERTY(int, Steps, 64, Update);

public:
    /// Reports only a new kind of gradient.
    virtual void Assign(const QObject& source);
};

/// Such a background with the look of the text on it.
class TVistaTextBackground : public TVistaBackground {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, TextColor, clBlue, Update);
    PELMORA_PROPERTY(TFont, Font, MakeFont(u"Tahoma"_qs, 8), Store);

public:
    void Assign(const QObject& source) override;
};

/// The colours of a toolbar within a group. Changes of the two gradients are not passed on.
class TToolBarAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, BorderColor, clNone, Update);
    PELMORA_PROPERTY(TColor, BorderColorHot, clNone, Update);
    PELMORA_OBJECT_PROPERTY(TGradientBackground, Color);
    PELMORA_OBJECT_PROPERTY(TGradientBackground, ColorHot);

public:
    TToolBarAppearance();

    /// Reports nothing.
    void Assign(const QObject& source);
};

/// The look of a group of toolbars with tabs and a page. It passes on the changes of the appearances within
/// it.
class TGroupAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, BorderColor, 0xA3B8AC, Update);
    PELMORA_PROPERTY(TColor, Color, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorTo, clWhite, Update);
    PELMORA_PROPERTY(TColor, ColorMirror, clSilver, Update);
    PELMORA_PROPERTY(TColor, ColorMirrorTo, clWhite, Update);
    PELMORA_PROPERTY(TFont, Font, MakeFont(u"Tahoma"_qs, 8), Store);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, Gradient, glow::ggVertical, Update);
    PELMORA_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirror, glow::ggVertical, Update);
    PELMORA_PROPERTY(TColor, TextColor, clBlue, Update);
    PELMORA_OBJECT_PROPERTY(TCaptionAppearance, CaptionAppearance);
    PELMORA_OBJECT_PROPERTY(TVistaBackground, PageAppearance);
    PELMORA_OBJECT_PROPERTY(TCustomTabAppearance, TabAppearance);
    PELMORA_OBJECT_PROPERTY(TToolBarAppearance, ToolBarAppearance);

public:
    TGroupAppearance();

    int Steps = 64;

    /// Keeps `ToolBarAppearance`.
    void Assign(const QObject& source);
};

} // namespace pelmora::toolbars
