#pragma once

#include "kit/panels/KitPanelSettings.h"
#include "platform/ui/StyleTarget.h"

namespace pelmora::panels {

/// Holds one set of panel settings and hands every change of them to the panels that name it as their styler,
/// as far as they lie within its owner and in the owner's window.
class TKitPanelStyler : public QObject, public IKitStyleTarget {
    Q_OBJECT
    Q_PROPERTY(bool AutoThemeAdapt MEMBER AutoThemeAdapt)
    Q_PROPERTY(QString Comments MEMBER Comments)
    Q_PROPERTY(pelmora::panels::TKitPanelSettings* Settings READ Settings)
    Q_PROPERTY(pelmora::panels::TKitPanelStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    explicit TKitPanelStyler(QObject* owner = nullptr);

    /// The style follows the desktop's colour scheme, from `Loaded` or the next change of scheme on.
    bool AutoThemeAdapt = false;
    QString Comments;
    int Tag = 0;

    TKitPanelSettings* Settings() const { return settings_; }
    void SetSettings(const TKitPanelSettings& value) { settings_->CopyFrom(value); }

    TKitPanelStyle Style() const { return style_; }
    /// Writes the preset into the settings and applies them, also when the style stays the same.
    void SetStyle(TKitPanelStyle value);

    /// To be called when the owner has set the styler up.
    void Loaded() { AdaptToTheme(); }
    void ApplyStyleCode(std::uint8_t code) override;

private:
    void AdaptToTheme();
    void UpdatePanels();

    TKitPanelSettings* settings_ = new TKitPanelSettings(this);
    TKitPanelStyle style_ = psXP;
};

} // namespace pelmora::panels
