#pragma once

#include "kit/toolbars/glow/KitHintInfo.h"
#include "kit/toolbars/layout/FloatingLayout.h"
#include "kit/toolbars/layout/RowLayout.h"
#include "kit/toolbars/toolbar/Axis.h"
#include "kit/toolbars/toolbar/StylerLink.h"
#include "kit/toolbars/toolbar/ToolBarCustomizerLink.h"
#include "kit/toolbars/toolbar/ToolBarItems.h"
#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"

#include <QMimeData>

#include <memory>

Q_MOC_INCLUDE("kit/toolbars/toolbar/KitDockPanel.h")

namespace pelmora::toolbars {

class TKitDockPanel;
class TMdiButtons;
class TToolBarFloater;
class TToolBarMenuBar;
class TToolBarMouse;
class TToolBarOptions;

/// A toolbar's state follows its parent: a dock panel, a floating window, or any other widget.
enum TToolBarState { tsDocked, tsFloating, tsPlaced };

/// Holds controls in one line, sizes itself to them and hides those for which its dock row has no room. Its
/// children are its controls, in the order in which they came.
class TKitCustomToolBar : public TControl, public IStylerClient {
    Q_OBJECT
    Q_PROPERTY(bool AutoMDIButtons READ AutoMDIButtons WRITE SetAutoMDIButtons)
    Q_PROPERTY(pelmora::TImageList* DisabledImages READ DisabledImages WRITE SetDisabledImages)
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(pelmora::TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(pelmora::TPopupMenu* OptionMenu READ OptionMenu WRITE SetOptionMenu)
    Q_PROPERTY(int ToolBarIndex READ ToolBarIndex)
    Q_PROPERTY(
        pelmora::toolbars::TCustomKitToolBarStyler* ToolBarStyler READ ToolBarStyler WRITE SetToolBarStyler)
    Q_PROPERTY(QString Version READ Version)
    /// A floating toolbar keeps `AllowFloating` on and `Locked` off.
    PELMORA_PROPERTY(bool, AllowFloating, true, WriteUnlessFloating<false>);
    PELMORA_PROPERTY(bool, Locked, false, WriteUnlessFloating<true>);
    PELMORA_PROPERTY(pelmora::glow::TAntiAlias, AntiAlias, glow::aaClearType, Update);
    /// A control that has been used is the last to give way.
    PELMORA_PROPERTY(bool, AutoArrangeButtons, true, WriteAutoArrangeButtons);
    PELMORA_PROPERTY(bool, AutoDockOnClose, false, Store);
    PELMORA_PROPERTY(bool, AutoOptionMenu, false, Store);
    /// Only a placed toolbar can switch these two off.
    PELMORA_PROPERTY(bool, AutoPositionControls, true, WriteAutomatic);
    PELMORA_PROPERTY(bool, AutoSize, true, WriteAutomatic);
    PELMORA_PROPERTY(QString, Caption, {}, Update);
    PELMORA_PROPERTY(pelmora::TAlignment, CaptionAlignment, taLeftJustify, Update);
    PELMORA_PROPERTY(TFont, CaptionFont, {}, Update);
    PELMORA_PROPERTY(int, CaptionHeight, 16, UpdateLayout);
    PELMORA_PROPERTY(pelmora::toolbars::TCaptionPosition, CaptionPosition, cpTop, UpdateLayout);
    PELMORA_PROPERTY(QString, CompactCaption, {}, Update);
    PELMORA_PROPERTY(int, CompactImageIndex, -1, Update);
    PELMORA_OBJECT_PROPERTY(glow::TGDIPPicture, CompactPicture);
    PELMORA_PROPERTY(pelmora::toolbars::TDockableTo, DockableTo, dtLeft | dtTop | dtRight | dtBottom, Store);
    /// Fills a dock row of its own. It can be written only while docked.
    PELMORA_PROPERTY(bool, FullSize, false, WriteFullSize);
    PELMORA_PROPERTY(QString, HintCloseButton, {}, Store);
    PELMORA_PROPERTY(QString, HintOptionButton, {}, Store);
    PELMORA_OBJECT_PROPERTY(glow::TKitHintInfo, OfficeHint);
    PELMORA_OBJECT_PROPERTY(glow::TGDIPPicture, OptionDisabledPicture);
    PELMORA_OBJECT_PROPERTY(glow::TGDIPPicture, OptionPicture);
    PELMORA_PROPERTY(bool, ParentOptionPicture, true, Update);
    /// Follows the styler of the dock panel. A write drops `ToolBarStyler`, unless it leaves this off.
    PELMORA_PROPERTY(bool, ParentStyler, true, WriteParentStyler);
    PELMORA_OBJECT_PROPERTY(TPersistence, Persistence);
    PELMORA_PROPERTY(bool, ShowCaption, false, UpdateLayout);
    PELMORA_PROPERTY(bool, ShowClose, true, Update);
    PELMORA_PROPERTY(bool, ShowOptionIndicator, true, Update);
    PELMORA_PROPERTY(bool, ShowRightHandle, true, UpdateLayout);
    PELMORA_PROPERTY(QString, TextAutoOptionMenu, u"Add or Remove Buttons"_qs, Store);
    PELMORA_PROPERTY(QString, TextOptionMenu, u"Options"_qs, Store);

public:
    static constexpr int kGripSize = 7;
    static constexpr int kMinThickness = 26;

    explicit TKitCustomToolBar(QWidget* parent = nullptr);
    ~TKitCustomToolBar() override;

    /// Tells the toolbar that it is complete: it orders its controls by the positions that they were given,
    /// switches on what needed other properties first, and restores its stored state and its customized
    /// layout. Only the first call counts, and a dock panel's `Loaded` makes it.
    void Loaded();
    bool IsLoaded() const { return loaded_; }

    TImageList* Images() const { return images_.Get(); }
    void SetImages(TImageList* value);
    TImageList* DisabledImages() const { return disabledImages_.Get(); }
    void SetDisabledImages(TImageList* value);
    /// The toolbar becomes the menu's bar, with a button for each top-level item.
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* value);
    /// Null unmerges.
    void MergeMenu(TMainMenu* menu);
    TPopupMenu* OptionMenu() const { return optionMenu_; }
    void SetOptionMenu(TPopupMenu* value) { optionMenu_ = value; }
    TToolBarCustomizerLink* Customizer() const { return customizer_; }
    void SetCustomizer(TToolBarCustomizerLink* value) { customizer_ = value; }
    /// It stays off without `FullSize` and a `Menu`, until `Loaded` tries again what was written last.
    bool AutoMDIButtons() const { return mdiButtons_ != nullptr; }
    void SetAutoMDIButtons(bool value);
    int ToolBarIndex() const { return -1; }
    QString Version() const;

    TCustomKitToolBarStyler* ToolBarStyler() const { return assignedStyler_; }
    void SetToolBarStyler(TCustomKitToolBarStyler* value);
    TCustomKitToolBarStyler& CurrentStyler() const { return styler_.Current(); }
    void StylerChanged(TStylerChange code) override;
    void ApplyStylerToChildren();
    void ApplyStylerTo(QWidget& control) const;

    /// Places any widget on the toolbar at once. One of Qt's own that is merely made a child joins when the
    /// next control does, at `Loaded`, or with the next events. A control leaves by getting another parent.
    void AddControl(QWidget& control);
    int GetItemCount() const { return items_->All().Count(); }
    /// Null for an index out of range.
    QWidget* GetItem(int index) const { return items_->All().value(index); }
    int IndexOfItem(const QWidget* control) const { return static_cast<int>(items_->All().indexOf(control)); }
    /// Ignores indexes out of range.
    void MoveItem(int from, int to);
    /// Whether the control has given way for lack of room.
    bool IsControlHidden(const QWidget* control) const { return items_->IsHidden(control); }
    /// For a control that has just been used.
    void RestoreControl(QWidget* control);
    void HideOptionPopup();

    void SetBounds(int left, int top, int width, int height) override;
    /// Lays the toolbar out after a change of its controls.
    void ControlsChanged();
    void PositionControls(bool resize);
    void ReflowControls();
    TAxis Axis() const { return TAxis(dockAlign_); }
    int Length() const { return Axis().Length(size()); }
    TLengthLimits LengthLimits() const { return limits_; }
    int GetShrinkable() const { return Length() - limits_.Min; }
    /// Negative without a maximum.
    int GetGrowable() const { return limits_.Max - Length(); }
    /// Of one row of controls, without the caption.
    int GetToolBarThickness() const { return thickness_; }
    /// What a control can take across the toolbar.
    int RoomAcross() const;
    int HandleSize() const { return ShowRightHandle() ? 14 : 4; }

    /// Docks, floats or places the toolbar. When a dock panel refuses it, nothing changes.
    void SetParent(QWidget* parent);
    TToolBarState State() const { return state_; }
    TDockAlign DockAlign() const { return dockAlign_; }
    void SetDockAlign(TDockAlign value);
    /// Null unless docked.
    TKitDockPanel* DockPanel() const { return state_ == tsDocked ? lastDock_ : nullptr; }
    TKitDockPanel* LastDockPanel() const { return lastDock_; }
    /// The window of the last dock panel, or else the one that the toolbar was last placed in.
    QWidget* OwnerForm() const;
    /// -1 in no row.
    int RowIndex() const;
    bool CanDockTo(const TKitDockPanel& panel) const;
    /// For the rows: bounds and limits that are settled already.
    void PlaceInRow(const TRect& bounds, TLengthLimits limits);

    void FloatToolBar(QPoint screenPosition);
    void CloseFloating();
    int FloatingRows() const { return floatingRows_; }
    /// Ignores a count out of range.
    void SetFloatingRows(int rows);
    int GetMaxFloatingRows() const;
    std::optional<QSize> CalcFloatingSizeForRows(int rows) const;
    /// For the present number of rows, or as many as the controls can fill.
    QSize CalcFloatingSize() const;

    /// The parts that the toolbar draws itself. One that does not show is empty.
    TRect GetCaptionRect() const;
    TRect GetContentRect() const;
    TRect GetCloseButtonRect() const;
    TRect GetOptionButtonRect() const;
    TRect GetCompactButtonRect() const;
    TRect GetDragGripRect() const;
    TRect GetRightHandleRect() const;

    /// The toolbar's collaborators. `MdiButtons` is null without `AutoMDIButtons`.
    TToolBarItems& Items() const { return *items_; }
    TToolBarFloater& Floater() const { return *floater_; }
    TToolBarMenuBar& MenuBar() const { return *menuBar_; }
    TToolBarMouse& Mouse() const { return *mouse_; }
    TToolBarOptions& Options() const { return *options_; }
    TMdiButtons* MdiButtons() const { return mdiButtons_.get(); }

    /// Answers whether what is dragged over the toolbar may be dropped on it.
    std::function<bool(const QDropEvent&)> OnDragOver;

Q_SIGNALS:
    void OnClose();
    void OnDocked(pelmora::toolbars::TKitDockPanel* panel);
    void OnUnDocked();
    void OnOptionClick(QPoint clientPoint, QPoint screenPoint);
    void OnDragDrop(const QMimeData* data, QPoint position);
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void OnKeyPress(QChar key);
    void OnKeyUp(int key, Qt::KeyboardModifiers shift);

protected:
    void Paint(TCanvas& canvas) override;
    void Resize() override;
    void VisibleChanged() override;
    QString HintAt(QPoint position) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;
    bool event(QEvent* event) override;

private:
    friend class TKitDockPanel;

    template <bool Refused>
    void WriteUnlessFloating(bool& field, bool value)
    {
        if (value != Refused || state_ != tsFloating)
            field = value;
    }
    template <class T>
    void UpdateLayout(T& field, const T& value)
    {
        if (Store(field, value))
            LayoutChanged();
    }
    void WriteAutoArrangeButtons(bool& field, bool value);
    void WriteAutomatic(bool& field, bool value);
    void WriteFullSize(bool& field, bool value);
    void WriteParentStyler(bool& field, bool value);

    void ChooseStyler();
    void ImagesLost();
    void PassFocusOn();
    void HandleKey(const QKeyEvent& event);
    void HandleDrop(QDropEvent& event);

    void LayoutChanged();
    void AdjustControls();
    int Lead() const;
    int CaptionRoom() const;
    std::vector<int> VisibleWidths() const;
    void PlaceControls();
    void UpdateToolBarSize();
    void UpdateFloatingSize();
    /// Shows every control again and takes the size that this asks for.
    void StartAfresh();

    void ParentChanged();
    void FollowDock(TKitDockPanel* panel);

    TStylerLink styler_;
    QPointer<TCustomKitToolBarStyler> assignedStyler_;
    TWatched<TImageList> images_;
    TWatched<TImageList> disabledImages_;
    QPointer<TPopupMenu> optionMenu_;
    QPointer<TToolBarCustomizerLink> customizer_;

    TToolBarState state_ = tsDocked;
    TDockAlign dockAlign_ = daTop;
    /// The panel clears it when it dies.
    TKitDockPanel* lastDock_ = nullptr;
    QPointer<QWidget> lastPlace_;
    TLengthLimits limits_{kMinToolBarLength, kMinToolBarLength};
    int thickness_ = kMinThickness;
    int floatingRows_ = 1;
    bool loaded_ = false;
    /// The toolbar is moving its controls, and need not answer their moves.
    bool positioning_ = false;
    /// The new bounds do not need the dock panel's consent.
    bool internalBounds_ = false;
    bool reparenting_ = false;

    std::unique_ptr<TToolBarItems> items_;
    std::unique_ptr<TToolBarFloater> floater_;
    std::unique_ptr<TToolBarOptions> options_;
    std::unique_ptr<TToolBarMenuBar> menuBar_;
    std::unique_ptr<TToolBarMouse> mouse_;
    std::unique_ptr<TMdiButtons> mdiButtons_;
    bool mdiButtonsWritten_ = false;
};

class TKitToolBar : public TKitCustomToolBar {
    Q_OBJECT

public:
    using TKitCustomToolBar::TKitCustomToolBar;
};

} // namespace pelmora::toolbars
