#pragma once

#include "kit/toolbars/glow/GlowColors.h"
#include "platform/ui/Property.h"

#include <cstdint>

/// The seven properties of one state.
#define PELMORA_GLOW_STATE(State)                                                                            \
    PELMORA_FIELD_PROPERTY(TColor, Color##State, State.Color, Store)                                         \
    PELMORA_FIELD_PROPERTY(TColor, Color##State##To, State.ColorTo, Store)                                   \
    PELMORA_FIELD_PROPERTY(TColor, ColorMirror##State, State.ColorMirror, Store)                             \
    PELMORA_FIELD_PROPERTY(TColor, ColorMirror##State##To, State.ColorMirrorTo, Store)                       \
    PELMORA_FIELD_PROPERTY(TColor, BorderColor##State, State.BorderColor, Store)                             \
    PELMORA_FIELD_PROPERTY(pelmora::glow::TGDIPGradient, Gradient##State, State.Gradient, Store)             \
    PELMORA_FIELD_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirror##State, State.GradientMirror, Store)

namespace pelmora::glow {

/// The colours of a glow button in each of its states. No write is reported: it shows at the next paint.
class TGlowButtonAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_FIELD_PROPERTY(TColor, Color, Normal.Color, Store)
    PELMORA_FIELD_PROPERTY(TColor, ColorTo, Normal.ColorTo, Store)
    PELMORA_FIELD_PROPERTY(TColor, ColorMirror, Normal.ColorMirror, Store)
    PELMORA_FIELD_PROPERTY(TColor, ColorMirrorTo, Normal.ColorMirrorTo, Store)
    PELMORA_FIELD_PROPERTY(TColor, BorderColor, Normal.BorderColor, Store)
    PELMORA_FIELD_PROPERTY(pelmora::glow::TGDIPGradient, Gradient, Normal.Gradient, Store)
    PELMORA_FIELD_PROPERTY(pelmora::glow::TGDIPGradient, GradientMirror, Normal.GradientMirror, Store)
    PELMORA_GLOW_STATE(Hot)
    PELMORA_GLOW_STATE(Down)
    PELMORA_GLOW_STATE(Checked)
    PELMORA_GLOW_STATE(Disabled)

public:
    /// The properties, a state at a time.
    TGlowColors Normal{clWhite, clWhite, clSilver, clWhite, clSilver};
    TGlowColors Hot{0xF5F0E1, 0xF9D2B2, 0xF5C8AD, 0xFFF8F4, clBlue, ggRadial, ggRadial};
    TGlowColors Down{0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, clNavy, ggRadial, ggRadial};
    TGlowColors Checked{0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, clBlue, ggRadial, ggVertical};
    TGlowColors Disabled{0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, clGray, ggRadial, ggRadial};

    void Assign(const QObject& source);
    /// Takes the colours that go with a toolbar style; a style without any changes nothing.
    void ApplyStyleCode(std::uint8_t code);
};

} // namespace pelmora::glow

#undef PELMORA_GLOW_STATE
