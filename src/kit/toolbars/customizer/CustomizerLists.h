#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace pelmora {
class TImageList;
}

namespace pelmora::toolbars {

/// A list whose current line can be dragged out of it. Where the line is dropped is for the owner to judge.
class TDragListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    /// A press on a line starts a drag once the mouse has moved a little.
    bool AutoDrag = false;
    /// Whether the line may be dropped at that point of the screen.
    std::function<bool(QPoint screenPoint)> AcceptsDrop;

Q_SIGNALS:
    /// The line was dropped where `AcceptsDrop` allows.
    void OnDragDrop(QPoint screenPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Accepts(QPoint screenPoint) const { return AcceptsDrop && AcceptsDrop(screenPoint); }
    void EndDrag();

    std::optional<QPoint> pressedAt_;
    bool dragging_ = false;
};

/// Lines of one height, which the owner draws on the filled background.
class TDrawnItemDelegate : public QStyledItemDelegate {
public:
    using TDraw = std::function<void(QPainter& painter, const QRect& rect, int row)>;

    TDrawnItemDelegate(QObject* parent, TDraw draw) : QStyledItemDelegate(parent), draw_(std::move(draw)) {}

    int ItemHeight = 20;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TDraw draw_;
};

/// An entry of an icon box: the image of that index, or after the last image the entry "None".
void DrawIconEntry(QPainter& painter, const QRect& rect, int row, const TImageList* images);

} // namespace pelmora::toolbars
