#pragma once

#include "platform/ui/Control.h"

#include <QFrame>

namespace pelmora {

/// A bar to the right of a left-aligned control, by which the user changes that control's width. While it is
/// dragged, a line shows where it will land.
class TSplitter : public TControl {
    Q_OBJECT

public:
    explicit TSplitter(TControl& target);

    /// The nearest width that leaves some room on both sides of the bar.
    int AllowedWidth(int width) const;

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;

private:
    int WidthAt(QPoint position) const;

    TControl& target_;
    QPointer<QFrame> line_;
    int grabX_ = 0;
};

} // namespace pelmora
