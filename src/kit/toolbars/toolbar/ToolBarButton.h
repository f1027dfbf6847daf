#pragma once

#include "kit/toolbars/glow/KitHintInfo.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/toolbar/ButtonActionLink.h"
#include "kit/toolbars/toolbar/Support.h"
#include "kit/toolbars/toolbar/ToolBarControl.h"

namespace pelmora::toolbars {

/// A flat button with an image and a caption that pushes, checks, belongs to a group or drops down a menu.
class TKitCustomToolBarButton : public TKitCustomToolBarControl {
    Q_OBJECT
    Q_PROPERTY(pelmora::TAction* Action READ Action WRITE SetAction)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(pelmora::menus::TKitPopupMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
    Q_PROPERTY(QString Version READ Version)
    PELMORA_PROPERTY(bool, AllowAllUp, false, WriteGroup);
    PELMORA_OBJECT_PROPERTY(TButtonAppearance, Appearance);
    PELMORA_PROPERTY(QString, Caption, {}, WriteCaption);
    PELMORA_OBJECT_PROPERTY(TKitToolBarButtonDrawPosition, DrawPosition);
    /// A check button refuses it.
    PELMORA_PROPERTY(bool, DropDownButton, false, WriteDropDownButton);
    PELMORA_PROPERTY(bool, DropDownSplit, true, Update);
    /// A grey copy becomes `GlyphDisabled` while that is empty.
    PELMORA_PROPERTY(QImage, Glyph, {}, WriteGlyph);
    PELMORA_PROPERTY(QImage, GlyphChecked, {}, UpdateSize);
    PELMORA_PROPERTY(QImage, GlyphDisabled, {}, UpdateSize);
    PELMORA_PROPERTY(QImage, GlyphDown, {}, UpdateSize);
    PELMORA_PROPERTY(QImage, GlyphHot, {}, UpdateSize);
    PELMORA_PROPERTY(pelmora::toolbars::TGlyphPosition, GlyphPosition, gpLeft, UpdateSize);
    PELMORA_PROPERTY(int, GroupIndex, 0, WriteGroup);
    PELMORA_PROPERTY(int, ImageIndex, -1, UpdateSize);
    /// The user has chosen the image, so that the action's does not replace it.
    PELMORA_PROPERTY(bool, ForceImageIndex, false, UpdateSize);
    PELMORA_OBJECT_PROPERTY(glow::TKitHintInfo, OfficeHint);
    PELMORA_PROPERTY(bool, ParentStyler, true, UpdateSize);
    PELMORA_PROPERTY(QImage, Picture, {}, UpdateSize);
    PELMORA_PROPERTY(QImage, PictureDisabled, {}, Update);
    PELMORA_PROPERTY(bool, Shaded, true, Update);
    PELMORA_PROPERTY(bool, ShowCaption, false, UpdateSize);
    PELMORA_PROPERTY(pelmora::toolbars::TKitToolButtonStyle, Style, tasButton, WriteStyle);

public:
    TAction* Action() const { return actionLink_.Action(); }
    void SetAction(TAction* value) { actionLink_.SetAction(value); }
    /// Only a check button or one of a group can be down.
    bool Down() const { return down_; }
    void SetDown(bool value);
    menus::TKitPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(menus::TKitPopupMenu* value) { dropDownMenu_ = value; }
    QString Version() const;

    /// The button takes on the item's action, caption, image and state as they are now.
    void SetMenuItem(TMenuItem* item);
    TMenuItem* MenuItem() const { return menuItem_; }
    virtual bool IsMenuButton() const { return false; }
    /// Whether it is a menu button with something to show.
    bool HasMenu() const { return IsMenuButton() && (dropDownMenu_ || menuItem_); }
    /// Opens a menu button's menu and returns at once.
    void ShowMenu();
    /// Has the toolbar show the button's menu; false when there is nothing to show.
    bool CheckMenuDropDown();
    void ResetState();

    /// The hot look, which at most one button of a toolbar has.
    bool ToolBarHot() const { return toolBarHot_; }
    void SetToolBarHot(bool value);

    /// Along the toolbar the size is the content's. Across, it is the size last given to the button, or the
    /// content's where that is more.
    QSize CalcButtonSize() const;
    void AdjustSize() override;
    void SetBounds(int left, int top, int width, int height) override;
    void Click() override;

Q_SIGNALS:
    void OnDropDown();

protected:
    enum TState { stUp, stDown, stMenuOpen, stExclusive };
    enum TLookKind { lkDisabled, lkMenuOpen, lkPressed, lkChecked, lkHot, lkNormal };
    struct TLook {
        TFill Fill = {};
        TFill ArrowFill = {};
        TColor Frame = clNone;
        TColor Text = clNone;
    };

    explicit TKitCustomToolBarButton(QWidget* parent);

    TState State() const { return state_; }
    virtual TLookKind LookKind() const;
    virtual TLook Look(TLookKind kind) const;
    TLook LookFrom(const TButtonAppearance& appearance, TLookKind kind) const;
    /// Null unless the button follows the styler of a toolbar.
    const TCustomKitToolBarStyler* Styler() const;

    void Paint(TCanvas& canvas) override;
    void FontChanged() override { AdjustSize(); }
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool event(QEvent* event) override;

private:
    struct TListImage {
        const TImageList* List = nullptr;
        int Index = -1;
        bool Greyed = false;
    };

    template <class T>
    void WriteGroup(T& field, const T& value)
    {
        if (Store(field, value))
            UpdateExclusive();
    }
    void WriteCaption(QString& field, const QString& value);
    void WriteDropDownButton(bool& field, bool value) { UpdateSize(field, value && Style() != tasCheck); }
    void WriteGlyph(QImage& field, const QImage& value);
    void WriteStyle(TKitToolButtonStyle& field, TKitToolButtonStyle value);

    void UpdateExclusive();
    void GroupButtonPressed(const TKitCustomToolBarButton& sender);
    TState RestingState() const;
    bool IsInside(QPoint position) const;
    void DoDropDown();
    void ForgetMouse();
    void TriggerAction(TAction& action);

    TFont CaptionFont() const;
    TListImage ListImage() const;
    QSize ImageSize() const;
    const QImage& GlyphFor(TLookKind kind) const;
    /// Returns the part that is left for the content.
    TRect DrawButtonFace(TCanvas& canvas, const TLook& look) const;
    void DrawButtonContent(TCanvas& canvas, const TRect& rect, const QImage& glyph, TColor textColor) const;
    void DrawCaption(TCanvas& canvas, const TRect& rect, int flags, bool ellipsis, TColor color) const;

    TKitToolBarButtonActionLink actionLink_{*this};
    QPointer<menus::TKitPopupMenu> dropDownMenu_;
    QPointer<TMenuItem> menuItem_;
    TState state_ = stUp;
    int givenThickness_ = 0;
    int shortcutId_ = 0;
    bool down_ = false;
    bool toolBarHot_ = false;
    bool mouseInside_ = false;
    /// `OnMouseEnter` has been told and `OnMouseLeave` not yet, so that they come in pairs.
    bool hovering_ = false;
    bool mouseDown_ = false;
    bool pressed_ = false;
    bool menuShowing_ = false;
};

class TKitToolBarButton final : public TKitCustomToolBarButton {
    Q_OBJECT

public:
    explicit TKitToolBarButton(QWidget* parent = nullptr) : TKitCustomToolBarButton(parent) { JoinParent(); }
};

/// A button that looks like an item of a menu bar. With a menu or a menu item, a press opens the menu.
class TKitToolBarMenuButton final : public TKitCustomToolBarButton {
    Q_OBJECT

public:
    explicit TKitToolBarMenuButton(QWidget* parent = nullptr) : TKitCustomToolBarButton(parent)
    {
        JoinParent();
    }

    bool IsMenuButton() const override { return true; }

protected:
    TLookKind LookKind() const override;
    TLook Look(TLookKind kind) const override;
};

} // namespace pelmora::toolbars
