#pragma once

#include "kit/panels/PanelTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Persistent.h"

#include <QImage>

namespace pelmora::panels {

/// The settings of a panel's caption bar. `Height` is its thickness, also when it stands at the left;
/// `CloseColor` is its colour while the panel is collapsed; with `MinMaxCaption` a click anywhere on it
/// collapses or expands the panel.
class TPanelCaption : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QImage Background READ Background WRITE SetBackground)
    Q_PROPERTY(pelmora::panels::TCaptionButtonPosition ButtonPosition MEMBER ButtonPosition)
    Q_PROPERTY(bool CloseButton READ CloseButton WRITE SetCloseButton)
    Q_PROPERTY(pelmora::TColor CloseButtonColor READ CloseButtonColor WRITE SetCloseButtonColor)
    Q_PROPERTY(pelmora::TColor CloseButtonHoverColor MEMBER CloseButtonHoverColor)
    Q_PROPERTY(pelmora::TColor CloseColor READ CloseColor WRITE SetCloseColor)
    Q_PROPERTY(QImage CloseMaxGlyph READ CloseMaxGlyph WRITE SetCloseMaxGlyph)
    Q_PROPERTY(QImage CloseMinGlyph READ CloseMinGlyph WRITE SetCloseMinGlyph)
    Q_PROPERTY(pelmora::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(pelmora::TColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(pelmora::TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(pelmora::panels::TGradientDirection GradientDirection READ GradientDirection WRITE
                   SetGradientDirection)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    Q_PROPERTY(QImage MaxGlyph MEMBER MaxGlyph)
    Q_PROPERTY(QImage MinGlyph MEMBER MinGlyph)
    Q_PROPERTY(bool MinMaxButton READ MinMaxButton WRITE SetMinMaxButton)
    Q_PROPERTY(pelmora::TColor MinMaxButtonColor READ MinMaxButtonColor WRITE SetMinMaxButtonColor)
    Q_PROPERTY(pelmora::TColor MinMaxButtonHoverColor MEMBER MinMaxButtonHoverColor)
    Q_PROPERTY(bool MinMaxCaption MEMBER MinMaxCaption)
    Q_PROPERTY(pelmora::panels::TCaptionPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(uchar ShadeGrain READ ShadeGrain WRITE SetShadeGrain)
    Q_PROPERTY(int ShadeLight READ ShadeLight WRITE SetShadeLight)
    Q_PROPERTY(pelmora::panels::TShadeType ShadeType READ ShadeType WRITE SetShadeType)
    Q_PROPERTY(pelmora::panels::TCaptionShape Shape READ Shape WRITE SetShape)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int TopIndent READ TopIndent WRITE SetTopIndent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    using TPersistent::TPersistent;

    /// Copies the looks only: the text, its top indent, the position, `MinMaxCaption` and `Visible` stay.
    void Assign(const TPanelCaption& source);

    TCaptionButtonPosition ButtonPosition = cbpRight;
    TColor CloseButtonHoverColor = clNone;
    QImage MaxGlyph;
    QImage MinGlyph;
    TColor MinMaxButtonHoverColor = clNone;
    bool MinMaxCaption = false;

    const QImage& Background() const { return background_; }
    void SetBackground(const QImage& value) { SetShade(background_, value); }
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor value) { Set(colorTo_, value); }
    TColor CloseColor() const { return closeColor_; }
    void SetCloseColor(TColor value) { Update(closeColor_, value); }
    bool CloseButton() const { return closeButton_; }
    void SetCloseButton(bool value) { Update(closeButton_, value); }
    TColor CloseButtonColor() const { return closeButtonColor_; }
    void SetCloseButtonColor(TColor value) { Update(closeButtonColor_, value); }
    const QImage& CloseMinGlyph() const { return closeMinGlyph_; }
    void SetCloseMinGlyph(const QImage& value) { Set(closeMinGlyph_, value); }
    const QImage& CloseMaxGlyph() const { return closeMaxGlyph_; }
    void SetCloseMaxGlyph(const QImage& value) { Set(closeMaxGlyph_, value); }
    bool Flat() const { return flat_; }
    void SetFlat(bool value) { SetShade(flat_, value); }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& value) { Set(font_, value); }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection value) { Set(gradientDirection_, value); }
    int Height() const { return height_; }
    void SetHeight(int value) { Update(height_, value); }
    int Indent() const { return indent_; }
    void SetIndent(int value) { Update(indent_, value); }
    bool MinMaxButton() const { return minMaxButton_; }
    void SetMinMaxButton(bool value) { Update(minMaxButton_, value); }
    TColor MinMaxButtonColor() const { return minMaxButtonColor_; }
    void SetMinMaxButtonColor(TColor value) { Update(minMaxButtonColor_, value); }
    TCaptionPosition Position() const { return position_; }
    void SetPosition(TCaptionPosition value);
    int ShadeLight() const { return shadeLight_; }
    void SetShadeLight(int value);
    uchar ShadeGrain() const { return shadeGrain_; }
    void SetShadeGrain(uchar value) { SetShade(shadeGrain_, value); }
    TShadeType ShadeType() const { return shadeType_; }
    void SetShadeType(TShadeType value) { SetShade(shadeType_, value); }
    TCaptionShape Shape() const { return shape_; }
    void SetShape(TCaptionShape value) { SetShade(shape_, value); }
    const QString& Text() const { return text_; }
    void SetText(const QString& value) { Set(text_, value); }
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int value) { Update(topIndent_, value); }
    bool Visible() const { return visible_; }
    void SetVisible(bool value);

Q_SIGNALS:
    /// Comes before the `OnChange` of a change that spoils the shade bitmap.
    void OnShadeChange();
    /// `Visible` was set.
    void OnStateChange();
    void OnPositionChange();

private:
    static constexpr int kLeastShadeLight = 200;

    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value)
    {
        field = value;
        Changed();
    }

    template <class T>
    void SetShade(T& field, const std::type_identity_t<T>& value)
    {
        field = value;
        Q_EMIT OnShadeChange();
        Changed();
    }

    QImage background_;
    TColor color_ = clHighlight;
    TColor colorTo_ = clNone;
    TColor closeColor_ = clBtnFace;
    bool closeButton_ = false;
    TColor closeButtonColor_ = clWhite;
    QImage closeMinGlyph_;
    QImage closeMaxGlyph_;
    bool flat_ = false;
    TFont font_ = {.Color = clHighlightText};
    TGradientDirection gradientDirection_ = gdHorizontal;
    int height_ = 20;
    int indent_ = 0;
    bool minMaxButton_ = false;
    TColor minMaxButtonColor_ = clWhite;
    TCaptionPosition position_ = cpTop;
    int shadeLight_ = kLeastShadeLight;
    uchar shadeGrain_ = 32;
    TShadeType shadeType_ = stNormal;
    TCaptionShape shape_ = csRectangle;
    QString text_;
    int topIndent_ = 0;
    bool visible_ = false;
};

} // namespace pelmora::panels
