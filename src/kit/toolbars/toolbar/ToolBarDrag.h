#pragma once

#include <QPointer>
#include <QWidget>

namespace pelmora::toolbars {

class TKitCustomToolBar;
class TKitDockPanel;

/// Drags a toolbar along its row, between rows and docks, and about the screen, until the left button is
/// released. It runs no event loop of its own, so anything may be destroyed meanwhile.
class TToolBarDrag : public QObject {
public:
    explicit TToolBarDrag(TKitCustomToolBar& toolBar) : toolBar_(toolBar) {}
    ~TToolBarDrag() override { StopDragging(); }

    /// `grab` is the point of the toolbar that follows the mouse.
    void Start(QPoint grab);
    bool IsRunning() const { return running_; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void StopDragging();
    void DragMoveToolBar(QPoint screenPoint);
    /// True when the mouse has pulled the toolbar off its panel.
    bool MoveInDock(const TKitDockPanel& panel, QPoint position);
    TKitDockPanel* DockPanelAt(QPoint screenPoint) const;

    TKitCustomToolBar& toolBar_;
    /// The toolbar would lose the mouse with every change of its parent, so its form holds it.
    QPointer<QWidget> grabber_;
    QPoint grab_;
    bool running_ = false;
};

} // namespace pelmora::toolbars
