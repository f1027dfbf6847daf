#pragma once

#include "kit/toolbars/glow/GlowButtonAppearance.h"

namespace pelmora::glow {

/// The milliseconds between two steps of a fade, for the whole kit.
inline int FadeInterval = 40;

/// How far a button has faded from its normal to its hot colours, and from those to its pressed ones.
struct TGlowFade {
    enum TMode { fmHover, fmPush, fmIdle };
    static constexpr int kIn = 20;
    static constexpr int kOut = -20;

    TMode Mode = fmIdle;
    int Increment = kIn;
    /// In percent.
    int HoverStep = 0;
    int PushStep = 0;

    bool Running() const { return Mode != fmIdle; }
    /// One step on. The step that would pass 0 or 100 ends the fade instead, and gives false.
    bool Advance();
};

/// A latched button is a member of a group that `Down` holds down.
enum TButtonState { stUp, stDisabled, stDown, stLatched };

/// What decides the colours of a glow button.
struct TGlowStatus {
    TButtonState State = stUp;
    TKitButtonStyle Style = bsButton;
    bool LooksDisabled = false;
    bool Hover = false;
    bool Pressed = false;
    /// The button is one of a joined row, and the mouse button is held on it.
    bool HeldSegment = false;
    bool FocusedHot = false;
    bool Transparent = false;
    TGlowFade Fade = {};
};

struct TGlowLook {
    TGlowColors Colors;
    bool HotOrDown;

    friend bool operator==(const TGlowLook&, const TGlowLook&) = default;
};

TGlowLook ChooseLook(const TGlowButtonAppearance& appearance, const TGlowStatus& status);

} // namespace pelmora::glow
