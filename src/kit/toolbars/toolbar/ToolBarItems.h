#pragma once

#include "kit/toolbars/layout/Overflow.h"
#include "kit/toolbars/stylers/DbgList.h"

#include <QHash>
#include <QWidget>

namespace pelmora::toolbars {

class TKitCustomToolBar;

/// The controls of a toolbar: their order, the order in which they give way, and those that have done so. A
/// control leaves when it dies or gets another parent.
class TToolBarItems : public QObject {
public:
    explicit TToolBarItems(TKitCustomToolBar& toolBar) : toolBar_(toolBar) {}
    ~TToolBarItems() override;

    const TDbgList<QWidget*>& All() const { return items_; }
    /// The visible controls, with those that are hidden for lack of room.
    QWidgetList Visible() const;
    template <class T>
    QList<T*> OfType() const
    {
        QList<T*> found;
        for (QWidget* control : items_)
            if (auto* typed = qobject_cast<T*>(control))
                found << typed;
        return found;
    }
    bool IsHidden(const QWidget* control) const { return hidden_.contains(control); }

    /// Lists the toolbar's children that are not listed yet.
    void AdoptChildren();
    /// Lists every child, and orders the list by the positions that the toolbar's maker gave the controls
    /// before the toolbar was loaded, or else by where the toolbar shows them; equals keep their order.
    void OrderByPositions();
    /// The control may be half destroyed.
    void Remove(QWidget* control);
    void Move(int from, int to) { items_.move(from, to); }
    /// Moves the control to where the toolbar lays it out.
    void Place(QWidget& control, QPoint position);

    void Reflow(int room);
    void Promote(QWidget* control);
    void ResetPriority() { priority_ = items_; }
    void ClearHidden() { hidden_.clear(); }

    /// Gives a control another parent, or the toolbar again, while it stays listed.
    void Rehouse(QWidget& control, QWidget& parent);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void Add(QWidget& control);
    int InsertIndex(const QWidget& control) const;
    void NoteGivenPosition(const QWidget& control);
    TOverflow Overflow() const;
    void Apply(const TOverflow& overflow);

    TKitCustomToolBar& toolBar_;
    TDbgList<QWidget*> items_;
    TDbgList<QWidget*> priority_;
    TDbgList<QWidget*> hidden_;
    /// Until the toolbar is loaded: where others put the controls, which the toolbar's own placing undoes,
    /// and where the toolbar put them last.
    QHash<const QWidget*, QPoint> given_;
    QHash<const QWidget*, QPoint> placed_;
    bool rehousing_ = false;
};

} // namespace pelmora::toolbars
