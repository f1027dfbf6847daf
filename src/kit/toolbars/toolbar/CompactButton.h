#pragma once

#include "kit/toolbars/glow/GlowColors.h"
#include "platform/ui/Canvas.h"

#include <QTimer>

#include <optional>

namespace pelmora::toolbars {

class TKitCustomToolBar;

/// The small button in the caption of a toolbar without a right handle, which fades between its states.
class TCompactButton {
public:
    explicit TCompactButton(TKitCustomToolBar& toolBar);

    void SetHot(bool value) { Turn(hot_, value); }
    void SetDown(bool value) { Turn(down_, value); }
    bool IsFading() const { return timer_.isActive(); }
    void Draw(TCanvas& canvas) const;

private:
    struct TFade {
        bool On = false;
        int Percent = 0;
    };

    void Turn(TFade& fade, bool on);
    void Tick();
    /// None when the button shows no face.
    std::optional<glow::TGlowColors> Colors() const;

    TKitCustomToolBar& toolBar_;
    TFade hot_;
    TFade down_;
    QTimer timer_;
};

} // namespace pelmora::toolbars
