#pragma once

#include <QListWidget>

#include <optional>

namespace pelmora {

/// A list whose current line can be dragged onto another line. It only reports the move.
class TReorderListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    /// Whether the space below the lines counts as the last line; otherwise it refuses the drop.
    bool DropBelowLines = false;

Q_SIGNALS:
    void OnDragDrop(int from, int to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int DropRow(QPoint position) const;
    void EndDrag();

    std::optional<QPoint> pressedAt_;
    bool dragging_ = false;
};

} // namespace pelmora
