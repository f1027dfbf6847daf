#pragma once

#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuWindow.h"

#include <QKeySequence>
#include <QMenuBar>

namespace pelmora {

/// What a main menu and a popup menu share: the tree of items and its images. Items are added through
/// `Items()`, never with Qt's `addAction`, and `findChild` finds them by name.
class TMenu {
public:
    virtual ~TMenu();
    Q_DISABLE_COPY_MOVE(TMenu)

    /// The root, whose sub-items are the menu's top level.
    TMenuItem& Items() const { return *root_; }
    QWidget& Widget() const { return widget_; }
    bool IsRightToLeft() const { return widget_.isRightToLeft(); }

    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value);
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value);
    /// Null unless the menu is owner-drawn.
    IMenuPainter* Painter() const { return ownerDraw_ ? painter_ : nullptr; }

    /// Measures anew, or only repaints, whatever shows of the menu.
    virtual void UpdateItems();
    void Repaint();

    /// Clicks the item that has this short cut, after the items above it; false when none can run.
    bool IsShortCut(const QKeySequence& keys);

protected:
    explicit TMenu(QWidget& widget);

    /// A painter that dies before the menu must be taken back first.
    void SetPainter(IMenuPainter* painter) { painter_ = painter; }
    /// An item has been added or removed, at any level.
    virtual void MenuChanged() {}
    /// Clicks the items above the one with this short cut, whose handlers decide whether it is enabled.
    TMenuItem* PrepareShortCut(const QKeySequence& keys);

private:
    friend class TMenuItem;

    QWidget& widget_;
    std::unique_ptr<TMenuItem> root_;
    QPointer<TImageList> images_;
    IMenuPainter* painter_ = nullptr;
    bool ownerDraw_ = false;
};

/// A window's menu bar, placed with `setMenuBar`. While it shows, its short cuts go before the keys of the
/// focused control. One that only lends its items to another control is hidden, or has no parent.
class TMainMenu : public QMenuBar, public TMenu {
    Q_OBJECT
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)

public:
    explicit TMainMenu(QWidget* owner = nullptr);

    void UpdateItems() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    class TShortCutFilter;

    TOwnerDrawState StateOf(const TMenuItem& item) const;
};

enum TPopupAlignment { paLeft, paRight, paCenter };

/// A menu that opens at a point of the screen.
class TPopupMenu : public TMenuWindow, public TMenu {
    Q_OBJECT
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)

public:
    explicit TPopupMenu(QWidget* owner = nullptr);

    /// Which part of the top edge lies at the point given to `Popup`.
    TPopupAlignment Alignment = paLeft;
    /// What the menu was last opened for.
    QPointer<QObject> PopupComponent;

    /// Returns when the menu has closed and the chosen item has run. Qt's `popup` does not wait.
    virtual void Popup(int x, int y);
    void UpdateItems() override;

Q_SIGNALS:
    /// The menu is about to show; its items may still be changed.
    void OnPopup();

protected:
    void Opening() override;
    QPoint Placement(QPoint proposed) const override;

private:
    std::optional<QPoint> anchor_;
};

} // namespace pelmora
