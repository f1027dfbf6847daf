#pragma once

#include "platform/ui/Action.h"
#include "platform/ui/ImageList.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace pelmora {

class TMenu;
class TMenuWindow;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

enum TOwnerDrawFlag { odSelected = 1, odDisabled = 2, odHotLight = 4, odDefault = 8 };
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

/// An entry of a menu, which owns its sub-items. Name, short cut, visibility and enabling are `QAction`'s,
/// and every change is told through `QAction::changed`. An item may be deleted at any time, also in its own
/// click.
class TMenuItem : public TAction {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Default MEMBER Default)
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(bool RadioItem MEMBER RadioItem)

public:
    explicit TMenuItem(const QString& caption = {}, const QString& name = {});
    ~TMenuItem() override;

    qintptr Tag = 0;
    QString Hint;
    /// Checking a radio item unchecks the radio items beside it that have its `GroupIndex`.
    bool RadioItem = false;
    /// Shown in bold.
    bool Default = false;
    /// Starts a new column of an owner-drawn popup.
    TMenuBreak Break = mbNone;
    /// Shown where the item has no image from a list.
    QImage Bitmap;
    /// Stands in for the menu's images in everything below this item.
    QPointer<TImageList> SubMenuImages;
    /// Qt is given the sub-items appended while their popup is hidden only when it next shows. Qt searches
    /// its list of a popup's items for each one added, so that a popup of thousands would take the square
    /// of their number to fill at every change. Only for sub-items without short cuts, which Qt would not
    /// know of until then.
    bool FillWhenShown = false;
    /// In an owner-drawn menu these take the place of the menu's own measuring and drawing.
    std::function<void(int& width, int& height)> OnMeasureItem;
    std::function<void(TCanvas&, const TRect&, TOwnerDrawState)> OnDrawItem;

    /// The caption "-" makes a separator.
    QString Caption() const { return IsLine() ? u"-"_qs : text(); }
    void SetCaption(const QString& value);
    bool IsLine() const { return isSeparator(); }
    /// A click does not change it.
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    /// The item takes on the action's caption, short cut, image and state, and a click runs the action.
    TAction* Action() const { return action_; }
    void SetAction(TAction* value);

    /// Runs `OnClick` unless the item is disabled; it need not be visible.
    void Click() { trigger(); }

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& Items(int index) const;
    const std::vector<TMenuItem*>& Children() const { return items_; }
    int IndexOf(const TMenuItem* item) const;
    TMenuItem& Add(const QString& caption, const QString& name = {});
    TMenuItem& Insert(int index, std::unique_ptr<TMenuItem> item);
    std::unique_ptr<TMenuItem> Remove(int index);
    void Delete(int index) { Remove(index); }
    /// Deletes the sub-items that the test picks, all in one pass, which one at a time would take the square
    /// of their number.
    void DeleteItems(const std::function<bool(const TMenuItem&)>& doomed);
    void Clear();
    /// Hands all sub-items, in their order, to the end of another item.
    void MoveItemsTo(TMenuItem& target);

    TMenuItem* Parent() const { return parent_; }
    /// The menu whose tree holds the item, if any.
    TMenu* GetParentMenu() const;
    /// Whether the item stands directly in a main menu.
    bool IsBarItem() const;
    TImageList* GetImageList() const;
    /// The popup that shows the sub-items; null until there has been one, and for a menu's root.
    TMenuWindow* Window() const { return window_.get(); }
    /// Gives the popup the sub-items that `FillWhenShown` has kept back.
    void FillWindow();

Q_SIGNALS:
    /// An item with sub-items is clicked just before they show, and before one of them runs by its short cut.
    void OnClick(pelmora::TMenuItem* sender);

private:
    friend class TMenu;

    void Triggered();
    void FollowAction();
    void ItemsChanged();
    QWidget& Container();

    TMenuItem* parent_ = nullptr;
    TMenu* rootOf_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::unique_ptr<TMenuWindow> window_;
    /// How many of the first sub-items the popup has; all of them unless `FillWhenShown` keeps some back.
    int shownCount_ = 0;
    QPointer<TAction> action_;
    bool checked_ = false;
};

} // namespace pelmora
