#pragma once

#include "kit/panels/PanelTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Persistent.h"

namespace pelmora::panels {

/// The settings of a panel's status bar, which lies along the edge opposite the caption bar.
class TPanelStatusBar : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(bool BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(pelmora::TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(pelmora::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(pelmora::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(pelmora::TColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(pelmora::TFont Font READ Font WRITE SetFont)
    Q_PROPERTY(pelmora::panels::TGradientDirection GradientDirection READ GradientDirection WRITE
                   SetGradientDirection)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    using TPersistent::TPersistent;

    /// Copies the colours, the border and the font only.
    void Assign(const TPanelStatusBar& source)
    {
        SetColor(source.color_);
        SetColorTo(source.colorTo_);
        SetGradientDirection(source.gradientDirection_);
        SetBorderStyle(source.borderStyle_);
        SetBorderColor(source.borderColor_);
        SetFont(source.font_);
    }

    bool BevelInner() const { return bevelInner_; }
    void SetBevelInner(bool value) { Update(bevelInner_, value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { Update(borderColor_, value); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value) { Update(borderStyle_, value); }
    TColor Color() const { return color_; }
    void SetColor(TColor value) { Update(color_, value); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor value) { Update(colorTo_, value); }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& value) { Update(font_, value); }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection value) { Update(gradientDirection_, value); }
    int Height() const { return height_; }
    void SetHeight(int value) { Update(height_, value); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { Update(imageIndex_, value); }
    const QString& Text() const { return text_; }
    void SetText(const QString& value) { Update(text_, value); }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { Update(visible_, value); }

private:
    bool bevelInner_ = false;
    TColor borderColor_ = clBlack;
    TBorderStyle borderStyle_ = bsNone;
    TColor color_ = clBtnFace;
    TColor colorTo_ = clNone;
    TFont font_ = {.Name = u"Tahoma"_qs};
    TGradientDirection gradientDirection_ = gdHorizontal;
    int height_ = 18;
    int imageIndex_ = -1;
    QString text_;
    bool visible_ = false;
};

} // namespace pelmora::panels
