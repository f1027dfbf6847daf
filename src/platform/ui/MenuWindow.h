#pragma once

#include "platform/ui/MenuPainter.h"

#include <QMenu>

#include <optional>
#include <unordered_map>

namespace pelmora {

/// The popup that shows the sub-items of one item, owner-drawn when the item's menu is.
class TMenuWindow : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

    /// Makes this the window of the item, which must outlive its use.
    void Present(TMenuItem& parent);
    /// Measures the items anew, as happens each time the popup opens.
    void Arrange();
    /// Where the item is drawn; empty when it does not show.
    TRect ItemRect(const TMenuItem& item) const;

    QSize sizeHint() const override;

protected:
    /// Runs just before the items are measured and shown.
    virtual void Opening();
    /// Where the top left corner belongs, given where Qt has put it.
    virtual QPoint Placement(QPoint proposed) const;
    bool HasColumns() const { return hasColumns_; }

    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    struct TSlot {
        int Height = 0;
        /// Empty room below the item, which fills its column so that Qt begins the next.
        int Filler = 0;
    };

    IMenuPainter* Painter() const;
    void MeasureItems(IMenuPainter& painter);
    void TakeIcons();
    TSlot SlotOf(const QAction* action) const;
    TRect ItemsArea() const;
    /// The screen rectangle of the item that this popup belongs to, when that item shows.
    std::optional<QRect> ParentItemRect() const;
    bool IsOverFiller(QPoint position) const;

    QPointer<TMenuItem> parent_;
    std::unordered_map<const QAction*, TSlot> slots_;
    bool hasColumns_ = false;
};

} // namespace pelmora
