#pragma once

#include "kit/toolbars/layout/FloatingLayout.h"
#include "platform/ui/Control.h"
#include "platform/ui/Property.h"

namespace pelmora::toolbars {

class TKitCustomToolBar;

/// The small window round a floating toolbar. Pulling its edges changes the toolbar's number of rows.
class TFloatingWindow : public TControl {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, BorderColor, 0x6D6D6D, Store);
    PELMORA_PROPERTY(int, BorderWidth, 2, WriteBorderWidth);

public:
    explicit TFloatingWindow(QWidget* owner = nullptr);
    ~TFloatingWindow() override;

    /// The toolbar that is the window's child, if any.
    TKitCustomToolBar* KitCustomToolBar() const;
    void FitToToolBar();

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void WriteBorderWidth(int& field, int value);
    Qt::Edges EdgesAt(QPoint position) const;
    void PullEdge(TKitCustomToolBar& toolBar, QPoint position);

    std::optional<TEdgeResize> resize_;
    Qt::Edge edge_ = Qt::RightEdge;
};

} // namespace pelmora::toolbars
