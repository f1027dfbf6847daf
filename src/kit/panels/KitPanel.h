#pragma once

#include "kit/panels/KitPanelStyler.h"
#include "kit/panels/html/HtmlText.h"
#include "platform/ui/Control.h"

#include <QPointer>

class QHelpEvent;

namespace pelmora::panels {

struct TCaptionAreas;
struct TCaptionState;

/// A container with a plain or gradient background, a picture, a border, an HTML text with anchors, a caption
/// bar and a status bar. The user can move, size, collapse and close it.
class TCustomKitPanel : public TControl {
    Q_OBJECT
    Q_PROPERTY(bool AnchorHint MEMBER AnchorHint)
    Q_PROPERTY(bool AutoHideChildren MEMBER AutoHideChildren)
    Q_PROPERTY(pelmora::panels::TAutoSize* AutoSize READ AutoSize)
    Q_PROPERTY(pelmora::panels::TKitImage* Background READ Background)
    Q_PROPERTY(pelmora::panels::TBackGroundPosition BackgroundPosition READ BackgroundPosition WRITE
                   SetBackgroundPosition)
    Q_PROPERTY(pelmora::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(pelmora::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(pelmora::TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool BorderShadow READ BorderShadow WRITE SetBorderShadow)
    Q_PROPERTY(pelmora::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(bool Buffered MEMBER Buffered)
    Q_PROPERTY(bool CanMove MEMBER CanMove)
    Q_PROPERTY(bool CanSize READ CanSize WRITE SetCanSize)
    Q_PROPERTY(pelmora::panels::TPanelCaption* Caption READ Caption)
    Q_PROPERTY(bool Collaps READ Collaps WRITE SetCollaps)
    Q_PROPERTY(pelmora::TColor CollapsColor MEMBER CollapsColor)
    Q_PROPERTY(int CollapsDelay MEMBER CollapsDelay)
    Q_PROPERTY(int CollapsSteps MEMBER CollapsSteps)
    Q_PROPERTY(pelmora::TColor ColorMirror READ ColorMirror WRITE SetColorMirror)
    Q_PROPERTY(pelmora::TColor ColorMirrorTo READ ColorMirrorTo WRITE SetColorMirrorTo)
    Q_PROPERTY(pelmora::TColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(Qt::CursorShape Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(bool Ellipsis READ Ellipsis WRITE SetEllipsis)
    Q_PROPERTY(bool FixedHeight MEMBER FixedHeight)
    Q_PROPERTY(bool FixedLeft MEMBER FixedLeft)
    Q_PROPERTY(bool FixedTop MEMBER FixedTop)
    Q_PROPERTY(bool FixedWidth MEMBER FixedWidth)
    Q_PROPERTY(bool FreeOnClose MEMBER FreeOnClose)
    Q_PROPERTY(pelmora::panels::TGradientDirection GradientDirection READ GradientDirection WRITE
                   SetGradientDirection)
    Q_PROPERTY(int HelpContext MEMBER HelpContext)
    Q_PROPERTY(bool Hover MEMBER Hover)
    Q_PROPERTY(pelmora::TColor HoverColor MEMBER HoverColor)
    Q_PROPERTY(pelmora::TColor HoverFontColor MEMBER HoverFontColor)
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(int LineSpacing READ LineSpacing WRITE SetLineSpacing)
    Q_PROPERTY(bool Locked MEMBER Locked)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(
        pelmora::panels::TPictureContainer* PictureContainer READ PictureContainer WRITE SetPictureContainer)
    Q_PROPERTY(pelmora::panels::TPanelPosition* Position READ Position)
    Q_PROPERTY(pelmora::TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowOffset READ ShadowOffset WRITE SetShadowOffset)
    Q_PROPERTY(bool ShowMoveCursor MEMBER ShowMoveCursor)
    Q_PROPERTY(pelmora::panels::TPanelStatusBar* StatusBar READ StatusBar)
    Q_PROPERTY(pelmora::panels::TKitPanelStyler* Styler READ Styler WRITE SetStyler)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(pelmora::panels::TTextVAlignment TextVAlign READ TextVAlign WRITE SetTextVAlign)
    Q_PROPERTY(int TopIndent READ TopIndent WRITE SetTopIndent)
    Q_PROPERTY(pelmora::TColor URLColor READ URLColor WRITE SetURLColor)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit TCustomKitPanel(QWidget* parent = nullptr);
    /// Saves the position when `Position` asks for it.
    ~TCustomKitPanel() override;

    /// To be called when the owner has set the panel up. Restores the saved position, notes the size that
    /// `FixedWidth` and `FixedHeight` hold, and applies the styler's settings over the panel's own.
    virtual void Loaded();
    /// Copies the looks and the behaviour, but not the collapsed state, the width, the border width, the
    /// gradient direction or the layout of the text.
    void Assign(const TCustomKitPanel& source);
    void ApplySettings(const TKitPanelSettings& settings);
    /// Scales the bounds, the fonts and the caption bar by `multiplier / divisor`.
    void ChangeScale(int multiplier, int divisor);

    /// The anchor of the text or of the caption at a point of the panel.
    std::optional<THtmlAnchor> AnchorAt(QPoint position);
    /// Whether a caption of the shade `stXPCaption` is drawn by the desktop's visual style.
    bool IsThemed() const;

    bool AnchorHint = false;
    bool AutoHideChildren = true;
    bool Buffered = true;
    bool CanMove = false;
    TColor CollapsColor = clGray;
    int CollapsDelay = 20;
    int CollapsSteps = 0;
    bool FixedLeft = false;
    bool FixedTop = false;
    bool FixedWidth = false;
    bool FixedHeight = false;
    bool FreeOnClose = false;
    int HelpContext = 0;
    bool Hover = false;
    TColor HoverColor = clNone;
    TColor HoverFontColor = clNone;
    bool Locked = false;
    bool ShowMoveCursor = false;
    /// The height, or the width with a left caption, to which the panel expands.
    int FullHeight = 0;
    /// May change the hint of an anchor, which comes as its href.
    std::function<void(QString& hint)> OnAnchorHint;

    TAutoSize* AutoSize() const { return autoSize_; }
    TKitImage* Background() const { return background_; }
    TPanelCaption* Caption() const { return caption_; }
    TPanelPosition* Position() const { return position_; }
    TPanelStatusBar* StatusBar() const { return statusBar_; }

    /// These three are only referred to; each becomes null when it dies.
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value) { Update(images_, value); }
    TPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TPictureContainer* value) { Update(pictureContainer_, value); }
    TKitPanelStyler* Styler() const { return styler_; }
    void SetStyler(TKitPanelStyler* value);

    bool Collaps() const { return collaps_; }
    /// With `CollapsSteps` it returns only when the animation is over.
    void SetCollaps(bool value);

    /// The cursor wherever the panel shows none of its own.
    Qt::CursorShape Cursor() const { return cursor_; }
    void SetCursor(Qt::CursorShape value);
    bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }
    QString Version() const;
    void SetColor(TColor value) override;
    void SetWidth(int value) override;
    void SetHeight(int value) override;

    TBackGroundPosition BackgroundPosition() const { return backgroundPosition_; }
    void SetBackgroundPosition(TBackGroundPosition value) { Update(backgroundPosition_, value); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut value) { UpdateLayout(bevelInner_, value); }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value) { UpdateLayout(bevelOuter_, value); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value) { UpdateLayout(bevelWidth_, value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { Update(borderColor_, value); }
    bool BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(bool value) { Update(borderShadow_, value); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value) { UpdateLayout(borderStyle_, value); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value) { UpdateLayout(borderWidth_, value); }
    bool CanSize() const { return canSize_; }
    void SetCanSize(bool value) { Update(canSize_, value); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor value) { Update(colorTo_, value); }
    TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(TColor value) { Update(colorMirror_, value); }
    TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(TColor value) { Update(colorMirrorTo_, value); }
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool value) { Update(ellipsis_, value); }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection value) { Update(gradientDirection_, value); }
    int Indent() const { return indent_; }
    void SetIndent(int value) { Update(indent_, value); }
    int LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(int value) { Update(lineSpacing_, value); }
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value) { Update(shadowColor_, value); }
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int value) { Update(shadowOffset_, value); }
    const QString& Text() const { return text_; }
    void SetText(const QString& value);
    TTextVAlignment TextVAlign() const { return textVAlign_; }
    void SetTextVAlign(TTextVAlignment value) { Update(textVAlign_, value); }
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int value) { Update(topIndent_, value); }
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor value) { Update(urlColor_, value); }

Q_SIGNALS:
    /// Not for an href with "://" or "mailto:", which the desktop opens.
    void OnAnchorClick(const QString& href);
    void OnAnchorEnter(const QString& href);
    /// The href is always empty.
    void OnAnchorExit(const QString& href);
    /// Comes after the panel's own layers.
    void OnPaint(pelmora::TCanvas* canvas, const pelmora::TRect& rect);
    void OnEndMoveSize();
    void OnCaptionClick();
    void OnCaptionDBlClick();
    void OnClose();
    /// Before the panel collapses, and before it expands.
    void OnMinimize();
    void OnMaximize();
    /// After every assignment of `Collaps`, also of the value it had.
    void OnEndCollapsExpand();

protected:
    /// The panel keeps the bitmap until the caption's size or shade changes.
    virtual QImage BuildShadeBitmap(QSize size) const;
    virtual void EndCollapsExpand() {}

    void Paint(TCanvas& canvas) override;
    void Resize() override;
    void AlignControls(TRect area) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum THitArea { haClient, haCaption, haGrip };

    /// A move or a resize by the user.
    struct TDrag {
        THitArea Area;
        QPoint Start;
        TRect Bounds;
    };

    template <class T>
    void UpdateLayout(T& field, T value)
    {
        if (Store(field, value))
            LayoutChanged();
    }

    void LayoutChanged();
    void FollowParentColor();
    void UpdateParentGroup();
    /// The panel's own layout is worked out within the sunken edge of `bsSingle`, from that corner.
    QPoint InnerOrigin() const;
    TRect InnerRect() const;
    bool HasBevel() const { return bevelInner_ != bvNone || bevelOuter_ != bvNone; }
    bool CaptionAtTop() const { return caption_->Position() == cpTop; }
    bool CaptionIsThemed() const { return caption_->ShadeType() == stXPCaption && IsThemed(); }
    /// The thickness of each bar, or 0 while it is hidden.
    int CaptionRoom() const { return caption_->Visible() ? caption_->Height() : 0; }
    int StatusBarRoom() const { return statusBar_->Visible() ? statusBar_->Height() : 0; }
    THtmlOptions HtmlOptions(int hoverAnchor, bool wordWrap);

    void PaintLayers(TCanvas& canvas);
    void PaintBackground(TCanvas& canvas) const;
    void PaintFrame(TCanvas& canvas) const;
    void PaintContent(TCanvas& canvas);
    void PaintPicture(TCanvas& canvas, const TRect& area) const;
    void PaintCaption(TCanvas& canvas);
    void PaintSizeGrip(TCanvas& canvas) const;
    /// What the caption bar and the shadow leave.
    TRect ContentRect() const;
    TRect TextRect();
    TCaptionState CaptionState() const;

    bool HandleMouse(const QMouseEvent& event);
    THitArea HitTest(QPoint position);
    void DragTo(QPoint globalPosition);
    TCaptionAreas MouseAreas() const;
    bool InCaptionStrip(QPoint position) const;
    void TrackButtons(QPoint position);
    void TrackAnchors(QPoint position);
    void SetHoverAnchors(int ofText, int ofCaption);
    void ClearHover();
    void ShowCursorFor(THitArea area);
    bool ShowAnchorHint(const QHelpEvent& event);
    void Close();

    /// The size across the caption bar, which a collapse changes.
    int Extent() const { return CaptionAtTop() ? Height() : Width(); }
    void SetExtent(int value) { CaptionAtTop() ? SetHeight(value) : SetWidth(value); }
    void Collapse();
    void Expand();
    void Animate(int distance);
    void ShowChildren(bool visible);
    void LoadPosition();
    void SavePosition() const;
    void UpdateAutoSize();

    TKitImage* background_ = new TKitImage(this);
    TPanelCaption* caption_ = new TPanelCaption(this);
    TPanelPosition* position_ = new TPanelPosition(this);
    TAutoSize* autoSize_ = new TAutoSize(this);
    TPanelStatusBar* statusBar_ = new TPanelStatusBar(this);
    QPointer<TImageList> images_;
    QPointer<TPictureContainer> pictureContainer_;
    QPointer<TKitPanelStyler> styler_;
    THTMLPictureCache pictureCache_;
    QImage shadeBitmap_;

    TBackGroundPosition backgroundPosition_ = bpTopLeft;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    TColor borderColor_ = clBlack;
    bool borderShadow_ = false;
    TBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
    bool canSize_ = false;
    TColor colorTo_ = clNone;
    TColor colorMirror_ = clNone;
    TColor colorMirrorTo_ = clNone;
    bool ellipsis_ = false;
    TGradientDirection gradientDirection_ = gdVertical;
    int indent_ = 0;
    int lineSpacing_ = 0;
    bool parentColor_ = false;
    TColor shadowColor_ = clGray;
    int shadowOffset_ = 2;
    QString text_;
    TTextVAlignment textVAlign_ = tvaTop;
    int topIndent_ = 0;
    TColor urlColor_ = clBlue;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;

    bool collaps_ = false;
    bool collapsing_ = false;
    /// The children that the last collapse hid.
    QList<QPointer<QWidget>> hiddenChildren_;
    bool autoSizing_ = false;
    TColor savedColor_ = Color();
    std::optional<QSize> loadSize_;
    QRect dirtyRect_;

    std::optional<TDrag> drag_;
    /// The href of the anchor that the mouse has entered and not yet left.
    std::optional<QString> enteredAnchor_;
    int textHoverAnchor_ = -1;
    int captionHoverAnchor_ = -1;
    /// Where the mouse is over a hover anchor, so that an image of the anchor shows its other source.
    std::optional<QPoint> hoverPoint_;
    bool doubleClickedCaption_ = false;
    bool closeHot_ = false;
    bool minMaxHot_ = false;
};

/// The panel that windows place.
class TKitPanel : public TCustomKitPanel {
    Q_OBJECT

public:
    using TCustomKitPanel::TCustomKitPanel;
};

} // namespace pelmora::panels
