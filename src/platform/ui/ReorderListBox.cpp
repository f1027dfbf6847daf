#include "platform/ui/ReorderListBox.h"

#include <QMouseEvent>

namespace pelmora {

namespace {

/// Less than a line's height, so that a line can be dragged onto its neighbour.
constexpr int kDragThreshold = 5;

} // namespace

void TReorderListBox::mousePressEvent(QMouseEvent* event)
{
    EndDrag();
    if (!itemAt(event->pos()))
        return;
    QListWidget::mousePressEvent(event);
    // A press on a check box leaves the current line alone, and another line would be dragged.
    setCurrentIndex(indexAt(event->pos()));
    if (event->button() == Qt::LeftButton)
        pressedAt_ = event->pos();
}

// Qt's own handling is left out: it would make the selection follow the mouse.
void TReorderListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedAt_ && (event->pos() - *pressedAt_).manhattanLength() >= kDragThreshold)
        dragging_ = true;
    if (dragging_)
        viewport()->setCursor(DropRow(event->pos()) >= 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TReorderListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int target = dragging_ ? DropRow(event->pos()) : -1;
    EndDrag();
    QListWidget::mouseReleaseEvent(event);
    if (target >= 0)
        Q_EMIT OnDragDrop(currentRow(), target);
}

void TReorderListBox::keyPressEvent(QKeyEvent* event)
{
    if (dragging_ && event->key() == Qt::Key_Escape)
        EndDrag();
    else
        QListWidget::keyPressEvent(event);
}

/// -1 where the line cannot be dropped.
int TReorderListBox::DropRow(QPoint position) const
{
    if (!viewport()->rect().contains(position))
        return -1;
    const int target = DropBelowLines && !itemAt(position) ? count() - 1 : indexAt(position).row();
    return target == currentRow() ? -1 : target;
}

void TReorderListBox::EndDrag()
{
    pressedAt_.reset();
    dragging_ = false;
    viewport()->unsetCursor();
}

} // namespace pelmora
