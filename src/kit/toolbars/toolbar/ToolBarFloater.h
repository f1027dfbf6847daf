#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace pelmora::toolbars {

class TFloatingWindow;
class TKitCustomToolBar;

/// Gives a toolbar its floating window, shows that only while the owner form shows, and keeps the floating
/// state between runs.
class TToolBarFloater : public QObject {
public:
    explicit TToolBarFloater(TKitCustomToolBar& toolBar);

    void Float(QPoint screenPosition);
    /// The window goes once the event at hand has been dealt with.
    void ReleaseWindow();
    void ShowOrHideWindow();

    /// These also keep the visibility of the toolbar's named controls. They do nothing unless the toolbar's
    /// `Persistence` is on and complete.
    void LoadFloatingState();
    void SaveFloatingState() const;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    TKitCustomToolBar& toolBar_;
    QPointer<TFloatingWindow> window_;
    QPointer<QWidget> form_;
};

} // namespace pelmora::toolbars
