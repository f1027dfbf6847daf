#pragma once

#include "kit/panels/PanelCaption.h"
#include "kit/panels/PanelOptions.h"
#include "kit/panels/PanelStatusBar.h"

#include <QPointer>

namespace pelmora::panels {

/// The looks and the behaviour that a styler gives its panels. The setters and the caption report their
/// changes; the plain fields and changes within the status bar wait for the next report.
class TKitPanelSettings : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(bool AnchorHint READ AnchorHint WRITE SetAnchorHint)
    Q_PROPERTY(bool AutoHideChildren READ AutoHideChildren WRITE SetAutoHideChildren)
    Q_PROPERTY(pelmora::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(pelmora::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(pelmora::TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(bool BorderShadow READ BorderShadow WRITE SetBorderShadow)
    Q_PROPERTY(pelmora::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(bool CanMove READ CanMove WRITE SetCanMove)
    Q_PROPERTY(bool CanSize READ CanSize WRITE SetCanSize)
    Q_PROPERTY(pelmora::panels::TPanelCaption* Caption READ Caption)
    Q_PROPERTY(bool Collaps READ Collaps WRITE SetCollaps)
    Q_PROPERTY(pelmora::TColor CollapsColor READ CollapsColor WRITE SetCollapsColor)
    Q_PROPERTY(int CollapsDelay READ CollapsDelay WRITE SetCollapsDelay)
    Q_PROPERTY(int CollapsSteps READ CollapsSteps WRITE SetCollapsSteps)
    Q_PROPERTY(pelmora::TColor Color MEMBER Color)
    Q_PROPERTY(pelmora::TColor ColorMirror READ ColorMirror WRITE SetColorMirror)
    Q_PROPERTY(pelmora::TColor ColorMirrorTo READ ColorMirrorTo WRITE SetColorMirrorTo)
    Q_PROPERTY(pelmora::TColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(Qt::CursorShape Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(bool FixedHeight MEMBER FixedHeight)
    Q_PROPERTY(bool FixedLeft MEMBER FixedLeft)
    Q_PROPERTY(bool FixedTop MEMBER FixedTop)
    Q_PROPERTY(bool FixedWidth MEMBER FixedWidth)
    Q_PROPERTY(pelmora::TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(bool Hover READ Hover WRITE SetHover)
    Q_PROPERTY(pelmora::TColor HoverColor READ HoverColor WRITE SetHoverColor)
    Q_PROPERTY(pelmora::TColor HoverFontColor READ HoverFontColor WRITE SetHoverFontColor)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(pelmora::panels::TPanelPosition* Position READ Position WRITE SetPosition)
    Q_PROPERTY(pelmora::TColor ShadowColor MEMBER ShadowColor)
    Q_PROPERTY(int ShadowOffset MEMBER ShadowOffset)
    Q_PROPERTY(bool ShowHint MEMBER ShowHint)
    Q_PROPERTY(bool ShowMoveCursor MEMBER ShowMoveCursor)
    Q_PROPERTY(pelmora::panels::TPanelStatusBar* StatusBar READ StatusBar)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(pelmora::panels::TTextVAlignment TextVAlign READ TextVAlign WRITE SetTextVAlign)
    Q_PROPERTY(int TopIndent READ TopIndent WRITE SetTopIndent)
    Q_PROPERTY(pelmora::TColor URLColor READ URLColor WRITE SetURLColor)
    Q_PROPERTY(int Width MEMBER Width)

public:
    explicit TKitPanelSettings(QObject* owner = nullptr);

    /// The last `EndUpdate` reports one change, whether or not there was any.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    /// Takes every setting, those of the caption and the status bar too, as one change.
    void CopyFrom(const TKitPanelSettings& source);

    TColor Color = clBtnFace;
    bool FixedTop = false;
    bool FixedLeft = false;
    bool FixedHeight = false;
    bool FixedWidth = false;
    int Height = 120;
    QString Hint;
    TColor ShadowColor = clBlack;
    int ShadowOffset = 0;
    bool ShowHint = false;
    bool ShowMoveCursor = false;
    int Width = 0;

    TPanelCaption* Caption() const { return caption_; }
    void SetCaption(const TPanelCaption& value);
    TPanelStatusBar* StatusBar() const { return statusBar_; }
    void SetStatusBar(const TPanelStatusBar& value);
    /// Only referred to, and null at first.
    TPanelPosition* Position() const { return position_; }
    void SetPosition(TPanelPosition* value) { position_ = value; }

    bool AnchorHint() const { return anchorHint_; }
    void SetAnchorHint(bool value) { Set(anchorHint_, value); }
    bool AutoHideChildren() const { return autoHideChildren_; }
    void SetAutoHideChildren(bool value) { Set(autoHideChildren_, value); }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut value) { Set(bevelInner_, value); }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value) { Set(bevelOuter_, value); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value) { Set(bevelWidth_, value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { Set(borderColor_, value); }
    bool BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(bool value) { Set(borderShadow_, value); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value) { Set(borderStyle_, value); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value) { Set(borderWidth_, value); }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool value) { Set(canMove_, value); }
    bool CanSize() const { return canSize_; }
    void SetCanSize(bool value) { Set(canSize_, value); }
    bool Collaps() const { return collaps_; }
    void SetCollaps(bool value) { Set(collaps_, value); }
    TColor CollapsColor() const { return collapsColor_; }
    void SetCollapsColor(TColor value) { Set(collapsColor_, value); }
    int CollapsDelay() const { return collapsDelay_; }
    void SetCollapsDelay(int value) { Set(collapsDelay_, value); }
    int CollapsSteps() const { return collapsSteps_; }
    void SetCollapsSteps(int value) { Set(collapsSteps_, value); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor value) { Update(colorTo_, value); }
    TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(TColor value) { Update(colorMirror_, value); }
    TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(TColor value) { Update(colorMirrorTo_, value); }
    Qt::CursorShape Cursor() const { return cursor_; }
    void SetCursor(Qt::CursorShape value) { Set(cursor_, value); }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& value) { Set(font_, value); }
    bool Hover() const { return hover_; }
    void SetHover(bool value) { Set(hover_, value); }
    TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(TColor value) { Set(hoverColor_, value); }
    TColor HoverFontColor() const { return hoverFontColor_; }
    void SetHoverFontColor(TColor value) { Set(hoverFontColor_, value); }
    int Indent() const { return indent_; }
    void SetIndent(int value) { Set(indent_, value); }
    const QString& Text() const { return text_; }
    void SetText(const QString& value) { Set(text_, value); }
    TTextVAlignment TextVAlign() const { return textVAlign_; }
    void SetTextVAlign(TTextVAlignment value) { Set(textVAlign_, value); }
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int value) { Set(topIndent_, value); }
    TColor URLColor() const { return urlColor_; }
    void SetURLColor(TColor value) { Set(urlColor_, value); }

protected:
    void Changed() override;

private:
    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value)
    {
        field = value;
        Changed();
    }

    TPanelCaption* caption_ = new TPanelCaption(this);
    TPanelStatusBar* statusBar_ = new TPanelStatusBar(this);
    QPointer<TPanelPosition> position_;
    int updateCount_ = 0;

    bool anchorHint_ = false;
    bool autoHideChildren_ = false;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvNone;
    int bevelWidth_ = 1;
    TColor borderColor_ = clBlack;
    bool borderShadow_ = false;
    TBorderStyle borderStyle_ = bsSingle;
    int borderWidth_ = 0;
    bool canMove_ = false;
    bool canSize_ = false;
    bool collaps_ = false;
    TColor collapsColor_ = clBtnFace;
    int collapsDelay_ = 0;
    int collapsSteps_ = 0;
    TColor colorTo_ = clNone;
    TColor colorMirror_ = clNone;
    TColor colorMirrorTo_ = clNone;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    TFont font_;
    bool hover_ = false;
    TColor hoverColor_ = clNone;
    TColor hoverFontColor_ = clNone;
    int indent_ = 0;
    QString text_;
    TTextVAlignment textVAlign_ = tvaTop;
    int topIndent_ = 0;
    TColor urlColor_ = clBlue;
};

} // namespace pelmora::panels
