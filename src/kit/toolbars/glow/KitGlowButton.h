#pragma once

#include "kit/toolbars/glow/GlowLook.h"
#include "kit/toolbars/glow/GlowPainting.h"
#include "kit/toolbars/glow/KitGlowButtonActionLink.h"
#include "kit/toolbars/glow/KitHintInfo.h"
#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StyleTarget.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace pelmora::glow {

/// A push, check or group button of two gradient halves that fades between its normal, hot and pressed
/// colours. It may have a drop-down part, and may be a segment of a joined row.
class TKitCustomGlowButton : public TControl, public IKitStyleTarget {
    Q_OBJECT
    Q_PROPERTY(pelmora::TAction* Action READ Action WRITE SetAction)
    PELMORA_PROPERTY(pelmora::glow::TAntiAlias, AntiAlias, aaClearType, Update);
    PELMORA_PROPERTY(bool, AutoSize, false, UpdateContent);
    PELMORA_PROPERTY(pelmora::TBorderStyle, BorderStyle, bsSingle, Update);
    /// Escape clicks a `Cancel` button, and Enter a `Default` one unless another glow button has the focus.
    PELMORA_PROPERTY(bool, Cancel, false, Store);
    PELMORA_PROPERTY(bool, Default, false, Store);
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    PELMORA_PROPERTY(pelmora::glow::TFocusType, FocusType, ftBorder, Store);
    PELMORA_PROPERTY(int, ImageIndex, -1, UpdateContent);
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(pelmora::TImageList* DisabledImages READ DisabledImages WRITE SetDisabledImages)
    Q_PROPERTY(pelmora::TImageList* HotImages READ HotImages WRITE SetHotImages)
    PELMORA_OBJECT_PROPERTY(TGDIPPicture, Picture);
    PELMORA_OBJECT_PROPERTY(TGDIPPicture, DisabledPicture);
    PELMORA_OBJECT_PROPERTY(TGDIPPicture, HotPicture);
    PELMORA_PROPERTY(int, MarginVert, 2, UpdateContent);
    PELMORA_PROPERTY(int, MarginHorz, 2, UpdateContent);
    PELMORA_PROPERTY(pelmora::TModalResult, ModalResult, mrNone, Store);
    PELMORA_OBJECT_PROPERTY(TKitHintInfo, OfficeHint);
    PELMORA_PROPERTY(pelmora::glow::TButtonPosition, Position, bpStandalone, Update);
    PELMORA_PROPERTY(bool, Rounded, true, Update);
    PELMORA_PROPERTY(QString, ShortCutHint, {}, Store);
    PELMORA_PROPERTY(pelmora::glow::TShortCutHintPos, ShortCutHintPos, shpTop, Store);
    PELMORA_PROPERTY(bool, ShowCaption, true, UpdateContent);
    PELMORA_PROPERTY(bool, ShowDisabled, true, Update);
    PELMORA_PROPERTY(int, Spacing, 2, Update);
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    PELMORA_PROPERTY(bool, Transparent, false, Store);
    PELMORA_PROPERTY(pelmora::glow::StringTrimming, Trimming, StringTrimmingNone, Update);
    Q_PROPERTY(QString Version READ Version STORED false)
    PELMORA_PROPERTY(bool, WordWrap, true, Update);

public:
    explicit TKitCustomGlowButton(QWidget* parent = nullptr);

    /// Runs after each key press. While it is set, the arrow keys do not move the focus.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnInternalKeyDown;

    TAction* Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }
    void SetAction(TAction* value);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& value);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value) { Update(images_, value); }
    TImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TImageList* value) { Update(disabledImages_, value); }
    TImageList* HotImages() const { return hotImages_; }
    void SetHotImages(TImageList* value) { hotImages_ = value; }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }
    QString Version() const;

    TGlowButtonAppearance& Appearance() { return appearance_; }
    const TGlowButtonAppearance& Appearance() const { return appearance_; }
    void SetAppearance(const TGlowButtonAppearance& value) { appearance_.Assign(value); }
    /// Like `Spacing`, this repaints but does not resize: the size follows at the next change of the content.
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value) { Update(layout_, value); }

    TKitButtonStyle Style() const { return style_; }
    void SetStyle(TKitButtonStyle value) { style_ = value; }
    /// Only a check button or a member of a group stays down. A member comes up when another goes down, and
    /// otherwise only with `AllowAllUp`, which the whole group shares.
    bool Down() const { return down_; }
    void SetDown(bool value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value);

    bool DropDownButton() const { return dropDownButton_; }
    void SetDropDownButton(bool value) { UpdateContent(dropDownButton_, value); }
    TDropDownPosition DropDownPosition() const { return dropDownPosition_; }
    void SetDropDownPosition(TDropDownPosition value) { UpdateContent(dropDownPosition_, value); }
    /// Where the menu opens. The arrow points down either way.
    TDropDownDirection DropDownDirection() const { return dropDownDirection_; }
    void SetDropDownDirection(TDropDownDirection value) { Update(dropDownDirection_, value); }
    /// Whether a press outside the drop-down part is a click.
    bool DropDownSplit() const { return dropDownSplit_; }
    void SetDropDownSplit(bool value) { dropDownSplit_ = value; }
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* value) { dropDownMenu_ = value; }

    /// Runs `OnClick` and the action, and then ends the dialog around the button with `ModalResult`.
    void Click() override;
    void ApplyStyleCode(std::uint8_t code) override;
    void HideShortCutHint() { ShortCutHintWindow.reset(); }

Q_SIGNALS:
    /// The face has been painted; the handler may draw over it.
    void OnDrawButton(pelmora::TCanvas* canvas, const pelmora::TRect& rect,
                      pelmora::glow::TGlowButtonState state);
    void OnDropDown();
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void OnKeyPress(QChar key);
    void OnKeyUp(int key, Qt::KeyboardModifiers shift);

protected:
    virtual void DrawOverlay(TCanvas&) {}
    /// A glyph takes the place of the picture and the image list.
    virtual void PrepareGlyph(QImage&) {}
    virtual std::uint32_t GetVersionNr() const { return 0x01060000; }
    /// A menu button without a drop-down part opens its menu wherever it is pressed.
    virtual bool IsMenuButton() const { return false; }

    std::unique_ptr<QWidget> ShortCutHintWindow;

    TGlowButtonAppearance* AppearanceObject() { return &appearance_; }

    void Paint(TCanvas& canvas) override;
    void FontChanged() override { Refresh(); }
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void DblClick() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T>
    void UpdateContent(T& field, const T& value)
    {
        if (Store(field, value))
            Refresh();
    }

    /// Repaints, after fitting the size to the content with `AutoSize`.
    void Refresh();
    TButtonState State() const;
    bool IsFocusedHot() const;
    TGlowLook Look() const;
    TGlowContent Content();
    QRegion OuterCorners() const;
    void TellGroup();

    void StartFade(TGlowFade::TMode mode, int increment);
    void StepFade();

    bool IsOverDropDown(QPoint position, int size) const;
    bool IsPressedAt(QPoint position) const;
    bool IsDropDownPress(QPoint position) const;
    /// Makes the button hot or not by where the pointer is, which Qt does not tell during a press.
    void TrackPointer(QPoint position);
    void Press();
    void PressDropDown();
    void Release(QPoint position);
    /// Returns when the menu has closed, and by then the button may have been destroyed.
    void ShowDropDownMenu();

    bool HandleEvent(QEvent& event);
    bool KeyDown(const QKeyEvent& event);
    void LetGo();
    bool DialogKey(const QKeyEvent& event);
    void Accelerate();
    void Shown();

    QString caption_;
    QPointer<TImageList> images_;
    QPointer<TImageList> disabledImages_;
    QPointer<TImageList> hotImages_;
    TGlowButtonAppearance appearance_;
    TButtonLayout layout_ = blGlyphLeft;
    TKitButtonStyle style_ = bsButton;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool dropDownButton_ = false;
    TDropDownPosition dropDownPosition_ = dpRight;
    TDropDownDirection dropDownDirection_ = ddDown;
    bool dropDownSplit_ = true;
    QPointer<TPopupMenu> dropDownMenu_;
    std::unique_ptr<TKitGlowButtonActionLink> actionLink_;

    TGlowFade fade_;
    QTimer fadeTimer_;
    /// The pointer is over the button. While its menu is open it is hot, but has no hover colours.
    bool hot_ = false;
    bool hover_ = false;
    bool overDropDown_ = false;
    bool menuOpen_ = false;
    /// Held down right now, by a key or under the pointer.
    bool held_ = false;
    /// Like `held_`, but it lasts until the pressed colours have faded.
    bool pressed_ = false;
    bool mouseDown_ = false;
    /// The press is not one on the drop-down part, and follows the pointer.
    bool tracking_ = false;
    bool secondPress_ = false;
    bool clickOnRelease_ = false;

    int acceleratorId_ = 0;
    /// The window whose unused keys the button hears.
    QPointer<QWidget> dialog_;
};

/// The glow button with all its properties published.
class TKitGlowButton : public TKitCustomGlowButton {
    Q_OBJECT
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(pelmora::glow::TGlowButtonAppearance* Appearance READ AppearanceObject CONSTANT)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(pelmora::glow::TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(pelmora::glow::TKitButtonStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool DropDownButton READ DropDownButton WRITE SetDropDownButton)
    Q_PROPERTY(
        pelmora::glow::TDropDownPosition DropDownPosition READ DropDownPosition WRITE SetDropDownPosition)
    Q_PROPERTY(
        pelmora::glow::TDropDownDirection DropDownDirection READ DropDownDirection WRITE SetDropDownDirection)
    Q_PROPERTY(bool DropDownSplit READ DropDownSplit WRITE SetDropDownSplit)
    Q_PROPERTY(pelmora::TPopupMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)

public:
    using TKitCustomGlowButton::TKitCustomGlowButton;
};

} // namespace pelmora::glow
