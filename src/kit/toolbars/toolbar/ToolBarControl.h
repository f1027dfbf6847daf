#pragma once

#include "kit/toolbars/toolbar/Axis.h"
#include "platform/ui/Control.h"
#include "platform/ui/Property.h"

namespace pelmora::toolbars {

class TKitCustomToolBar;

/// A control that is made for a toolbar: it knows the toolbar and the way that it runs. It joins the toolbar
/// that becomes its parent.
class TKitCustomToolBarControl : public TControl {
    Q_OBJECT
    PELMORA_PROPERTY(bool, AutoSize, true, UpdateSize);
    PELMORA_PROPERTY(pelmora::toolbars::TDockAlign, Position, daTop, UpdateSize);

public:
    ~TKitCustomToolBarControl() override;

    /// It stays the control's toolbar while the option popup shows the control.
    TKitCustomToolBar* KitToolBar() const { return toolBar_; }
    void SetKitToolBar(TKitCustomToolBar* value);
    /// -1 without a toolbar.
    int IndexInToolBar() const;

    /// Takes the size that the content asks for, with `AutoSize`.
    virtual void AdjustSize() = 0;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    using TControl::TControl;

    TAxis Axis() const { return TAxis(Position()); }
    /// For the end of a final class's constructor, when the toolbar can tell what the control is.
    void JoinParent();
    bool event(QEvent* event) override;

    template <class T>
    void UpdateSize(T& field, const T& value)
    {
        if (Store(field, value))
            AdjustSize();
        update();
    }

private:
    friend class TToolBarItems;

    TKitCustomToolBar* toolBar_ = nullptr;
};

/// The thin divider between groups of buttons.
class TKitToolBarSeparator final : public TKitCustomToolBarControl {
    Q_OBJECT
    PELMORA_PROPERTY(pelmora::toolbars::TKitSeparatorStyle, SeparatorStyle, ssOffice2003, Update);
    PELMORA_PROPERTY(TColor, LineColor, clBtnShadow, Update);

public:
    explicit TKitToolBarSeparator(QWidget* parent = nullptr);

    void Assign(const QObject& source);
    void AdjustSize() override;

protected:
    void Paint(TCanvas& canvas) override;
};

inline bool IsSeparator(const QWidget* control)
{
    return qobject_cast<const TKitToolBarSeparator*>(control);
}

} // namespace pelmora::toolbars
