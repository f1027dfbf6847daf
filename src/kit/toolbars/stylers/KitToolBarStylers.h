#pragma once

#include "kit/toolbars/stylers/ToolBarStyler.h"
#include "platform/ui/StyleTarget.h"

namespace pelmora::toolbars {

/// A toolbar styler with the office colour schemes. What a scheme does not set stays as the one before left
/// it.
class TKitToolBarOfficeStyler : public TCustomKitToolBarStyler, public IKitStyleTarget {
    Q_OBJECT
    Q_PROPERTY(pelmora::toolbars::TToolBarStyle Style READ Style WRITE SetStyle)
    /// Whether the style follows the desktop's colour scheme, from `Loaded` or its next change on.
    PELMORA_PROPERTY(bool, AutoThemeAdapt, false, Store);

public:
    explicit TKitToolBarOfficeStyler(QObject* owner = nullptr);

    TToolBarStyle Style() const { return style_; }
    /// Does nothing when the styler has this style already.
    void SetStyle(TToolBarStyle value);
    void ApplyStyleCode(std::uint8_t code) override;

    /// To be called once the owner has set the styler's properties.
    void Loaded() { AdaptToTheme(); }

private:
    void AdaptToTheme();

    TToolBarStyle style_ = bsOffice2003Blue;
};

/// A toolbar styler with the decorative colour schemes. Its `StyleCode` is always 0.
class TKitToolBarFantasyStyler : public TCustomKitToolBarStyler {
    Q_OBJECT
    Q_PROPERTY(pelmora::toolbars::TToolBarFantasyStyle Style READ Style WRITE SetStyle)

public:
    explicit TKitToolBarFantasyStyler(QObject* owner = nullptr);

    TToolBarFantasyStyle Style() const { return style_; }
    /// Applies the scheme, also when the styler has this style already.
    void SetStyle(TToolBarFantasyStyle value);

private:
    TToolBarFantasyStyle style_ = bsChocolate;
};

} // namespace pelmora::toolbars
