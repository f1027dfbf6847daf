#pragma once

#include "kit/toolbars/toolbar/OptionWindow.h"
#include "kit/toolbars/toolbar/Support.h"

namespace pelmora::toolbars {

class TATBPopupWindow;
class TKitToolBarSeparator;

/// One of the two commands at the foot of the option popup. Its rectangle is empty when it does not show.
struct TSelectorItem {
    QString Caption;
    TRect Rect = {};
};

/// The first level of a toolbar's option popup: the controls that have given way, alive, and below them
/// "Options" and "Add or Remove Buttons".
class TControlSelectorPanel : public TOptionSelectorPanel {
    Q_OBJECT

public:
    TControlSelectorPanel(TKitCustomToolBar& toolBar, QWidget* parent) : TOptionSelectorPanel(toolBar, parent)
    {
    }

    /// Borrows the toolbar's hidden controls, until `ReleaseContent`, and takes the size that they need.
    void Fill();
    void ReleaseContent() override;
    bool IsEmpty() const;

    const TSelectorItem& AddRemoveItem() const { return addRemove_; }
    const TSelectorItem& OptionsItem() const { return options_; }

protected:
    void Paint(TCanvas& canvas) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QWidgetList BorrowControls();
    /// The control leaves the toolbar for as long as the popup shows.
    void AddControl(QWidget& control, QWidgetList& controls);
    /// A copy, as tall as the control that it stands before.
    void AddSeparator(const TKitToolBarSeparator& separator, int height, QWidgetList& controls);
    bool OptionsShown() const;
    /// The one width of all the items, enough for the widest caption.
    int ItemWidth(const QList<TSelectorItem*>& items) const;
    void Arrange(const QWidgetList& controls);
    int ItemsTop() const;
    void Enter(const TSelectorItem* item);
    void HideSubPopup();
    void ShowButtonList();
    void ShowOptionsMenu();

    TSelectorItem addRemove_;
    TSelectorItem options_;
    const TSelectorItem* hot_ = nullptr;
    /// Separator copies, and "Customize" where "Options" has a menu to show.
    QList<QPointer<QWidget>> created_;
    TATBPopupWindow* buttonList_ = nullptr;
    TOptionSelectorWindow* customizeWindow_ = nullptr;
    QPointer<QMenu> openMenu_;
};

/// The entry that opens the dialog of a toolbar's customizer.
class TCustomizeOption : public TOptionSelectorPanel {
    Q_OBJECT

public:
    TCustomizeOption(TKitCustomToolBar& toolBar, QWidget* parent);

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;

private:
    TRect ItemRect() const;

    bool hot_ = false;
    bool pressed_ = false;
};

} // namespace pelmora::toolbars
