#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

namespace pelmora::toolbars {

class TControlSelectorPanel;
class TKitCustomToolBar;
class TOptionSelectorWindow;

/// Opens and places the option popup of a toolbar.
class TToolBarOptions {
public:
    explicit TToolBarOptions(TKitCustomToolBar& toolBar) : toolBar_(toolBar) {}
    ~TToolBarOptions();
    Q_DISABLE_COPY_MOVE(TToolBarOptions)

    /// What a press on the right handle or the option button does: `OnOptionClick`, then the popup.
    void OptionClick();
    void FireOptionClick() const;
    /// Makes the popup on first use and fills it with what the toolbar hides and offers.
    void ShowOptionSelector();
    /// A popup with nothing in it does not open.
    void ShowOptionPopup();
    bool IsShowing() const;
    /// Fills a popup that is showing anew.
    void Refresh();
    void Hide();
    /// Hides the popup without laying the toolbar out again, for a toolbar that is going.
    void Abandon();

private:
    /// In the coordinates of the toolbar's parent, or the toolbar's own while it floats.
    QPoint ClickPoint() const;
    QPoint ScreenClickPoint() const;
    QPoint Place(QSize popup) const;
    void Fill();

    TKitCustomToolBar& toolBar_;
    TOptionSelectorWindow* window_ = nullptr;
    TControlSelectorPanel* panel_ = nullptr;
    QMetaObject::Connection hidden_;
    bool filling_ = false;
};

} // namespace pelmora::toolbars
