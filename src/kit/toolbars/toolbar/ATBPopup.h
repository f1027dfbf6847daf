#pragma once

#include "kit/toolbars/toolbar/OptionWindow.h"

#include <vector>

namespace pelmora::toolbars {

class TATBPopupWindow;

/// An entry of the lists behind "Add or Remove Buttons". One with a control is checked while that is visible.
struct TATBMenuItem {
    QString Caption;
    QPointer<QWidget> Control = nullptr;
    std::vector<TATBMenuItem> Items = {};

    bool Checked() const { return Control && IsShownWithParent(*Control); }
};

TATBMenuItem CheckItemFor(QWidget& control);

/// A list of entries in the look of the toolbar's menus. An entry opens its own list, or shows and hides its
/// control.
class TATBPopupPanel : public TOptionSelectorPanel {
    Q_OBJECT

public:
    TATBPopupPanel(TKitCustomToolBar& toolBar, QWidget* parent) : TOptionSelectorPanel(toolBar, parent) {}

    const std::vector<TATBMenuItem>& Items() const { return items_; }
    /// The panel takes the size that the entries need.
    void SetItems(std::vector<TATBMenuItem> items);
    TRect ItemRect(int index) const;
    void ReleaseContent() override { hot_ = -1; }

protected:
    void Paint(TCanvas& canvas) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;

private:
    int IndexAt(QPoint position) const;
    int ColumnsWidth() const;
    void DrawEntry(TCanvas& canvas, int index) const;

    std::vector<TATBMenuItem> items_;
    TATBPopupWindow* child_ = nullptr;
    int hot_ = -1;
    bool hasImages_ = false;
};

class TATBPopupWindow : public TOptionSelectorWindow {
    Q_OBJECT

public:
    TATBPopupWindow(TKitCustomToolBar& toolBar, QWidget& owner)
        : TOptionSelectorWindow(owner), panel_(new TATBPopupPanel(toolBar, this))
    {
    }

    TATBPopupPanel& PopupPanel() const { return *panel_; }

private:
    TATBPopupPanel* panel_;
};

} // namespace pelmora::toolbars
