#pragma once

#include "kit/toolbars/stylers/Types.h"
#include "platform/ui/Control.h"
#include "platform/ui/Property.h"

namespace pelmora::toolbars {

class TKitCustomToolBar;

/// The framed content of an option popup.
class TOptionSelectorPanel : public TControl {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, ColorTo, clNone, Store);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, GradientDirection, gdHorizontal, Store);
    PELMORA_PROPERTY(TColor, WindowBorderColor, clGray, Store);

public:
    TKitCustomToolBar& KitToolBar() const { return toolBar_; }
    /// The window has closed.
    virtual void ReleaseContent() {}

protected:
    TOptionSelectorPanel(TKitCustomToolBar& toolBar, QWidget* parent);

    void Paint(TCanvas& canvas) override;

private:
    TKitCustomToolBar& toolBar_;
};

/// A popup that is filled by one panel. Popups that open from it form a chain: the mouse works on all of
/// them, and a press elsewhere closes them all.
class TOptionSelectorWindow : public TControl {
    Q_OBJECT

public:
    explicit TOptionSelectorWindow(QWidget& owner);

    TOptionSelectorPanel* OptionsPanel() const;
    void FitToPanel();
    /// Shows the window to the right of a screen rectangle, or to its left when the monitor ends there.
    void ShowBeside(const TRect& item);
    /// Closes this window and those that it opened from.
    void HideChain();

    void setVisible(bool visible) override;

Q_SIGNALS:
    void OnHide();

protected:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void hideEvent(QHideEvent* event) override;

private:
    TOptionSelectorWindow* Opener() const;
    /// This window or the nearest before it that covers the point.
    TOptionSelectorWindow* ChainWindowAt(QPoint screenPoint);
};

/// Where a popup of that size stands beside a screen rectangle.
QPoint PlaceBeside(const TRect& item, QSize popup);

} // namespace pelmora::toolbars
