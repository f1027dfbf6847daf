#include "kit/toolbars/customizer/CustomizerLists.h"

#include "platform/ui/ImageList.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelmora::toolbars {

namespace {

constexpr int kDragThreshold = 5;

} // namespace

void TDragListBox::mousePressEvent(QMouseEvent* event)
{
    EndDrag();
    QListWidget::mousePressEvent(event);
    if (AutoDrag && event->button() == Qt::LeftButton && itemAt(event->pos()))
        pressedAt_ = event->pos();
}

// Qt's own handling is left out while a line may be dragged: it would make the selection follow the mouse.
void TDragListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_)
        return QListWidget::mouseMoveEvent(event);
    if ((event->pos() - *pressedAt_).manhattanLength() >= kDragThreshold)
        dragging_ = true;
    if (dragging_)
        viewport()->setCursor(Accepts(event->globalPosition().toPoint()) ? Qt::DragMoveCursor
                                                                         : Qt::ForbiddenCursor);
}

void TDragListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint screenPoint = event->globalPosition().toPoint();
    const bool dropped = dragging_ && Accepts(screenPoint);
    EndDrag();
    QListWidget::mouseReleaseEvent(event);
    if (dropped)
        Q_EMIT OnDragDrop(screenPoint);
}

void TDragListBox::keyPressEvent(QKeyEvent* event)
{
    if (dragging_ && event->key() == Qt::Key_Escape)
        EndDrag();
    else
        QListWidget::keyPressEvent(event);
}

void TDragListBox::EndDrag()
{
    pressedAt_.reset();
    dragging_ = false;
    viewport()->unsetCursor();
}

void TDrawnItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    draw_(*painter, option.rect, index.row());
    painter->restore();
}

QSize TDrawnItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), ItemHeight};
}

void DrawIconEntry(QPainter& painter, const QRect& rect, int row, const TImageList* images)
{
    const int count = images ? images->Count() : 0;
    if (row < count) {
        TCanvas canvas(painter);
        images->Draw(canvas, rect.left() + 2, rect.top() + 2, row);
    } else if (row == count) {
        const int top = rect.top() + (rect.height() - painter.fontMetrics().height()) / 2;
        painter.drawText(QPoint(rect.left() + 4, top + painter.fontMetrics().ascent()), u"None"_qs);
    }
}

} // namespace pelmora::toolbars
