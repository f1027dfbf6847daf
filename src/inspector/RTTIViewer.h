#pragma once

#include "inspector/PropStringGrid.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <vector>

class QStatusBar;

namespace pelmora::inspector {

/// The list of the inspected object and its relatives. Each line shows a name and, further right, a class.
class TRelativesCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TRelativesCombo(QWidget* parent);

    /// A line is a name and a class joined by ";".
    static void PaintLine(QPainter& painter, const QRect& rect, const QString& line, bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A developer's window that lists the published properties of an object, edits them in place, and moves to
/// the object's parent and children. The inspected object is not owned, and may die first.
class TRTTIViewer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* Instance READ Instance WRITE SetInstance)

public:
    /// A tool window of the owner, hidden at first.
    explicit TRTTIViewer(QWidget* owner);

    QObject* Instance() const { return grid_->Instance(); }
    /// Lists the object's properties and its relatives.
    void SetInstance(QObject* value);
    /// Inspects the object and brings the window to the front.
    void Inspect(QObject* object);

    TPropStringGrid& Grid() const { return *grid_; }
    TRelativesCombo& Combo() const { return *combo_; }
    QMenu& Menu() const { return *menu_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FillRelatives(QObject* object);
    void AddRelative(const QString& prefix, QObject& object);
    void ChooseRelative(int index);
    /// Takes the line of a relative that dies.
    void RelativeDestroyed(QObject* object);
    void Forget();
    void About();

    TRelativesCombo* combo_;
    TPropStringGrid* grid_;
    QStatusBar* statusBar_;
    QMenu* menu_;
    struct TRelative {
        QPointer<QObject> Object;
        const QObject* Key;
    };
    std::vector<TRelative> relatives_;
};

/// The first and the second inspector window, made on first use as tool windows of the owner. With an object,
/// the window inspects it and comes to the front.
TRTTIViewer& ShowObjectInspector1(QObject* object, QWidget& owner);
TRTTIViewer& ShowObjectInspector2(QObject* object, QWidget& owner);

} // namespace pelmora::inspector
