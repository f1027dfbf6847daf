#include "kit/panels/PanelCaption.h"

#include <algorithm>

namespace pelmora::panels {

void TPanelCaption::Assign(const TPanelCaption& source)
{
    SetBackground(source.background_);
    ButtonPosition = source.ButtonPosition;
    SetColor(source.color_);
    SetColorTo(source.colorTo_);
    SetCloseColor(source.closeColor_);
    SetCloseButton(source.closeButton_);
    SetCloseButtonColor(source.closeButtonColor_);
    CloseButtonHoverColor = source.CloseButtonHoverColor;
    SetCloseMinGlyph(source.closeMinGlyph_);
    SetCloseMaxGlyph(source.closeMaxGlyph_);
    SetFlat(source.flat_);
    SetFont(source.font_);
    SetHeight(source.height_);
    SetIndent(source.indent_);
    MaxGlyph = source.MaxGlyph;
    MinGlyph = source.MinGlyph;
    SetMinMaxButton(source.minMaxButton_);
    SetMinMaxButtonColor(source.minMaxButtonColor_);
    MinMaxButtonHoverColor = source.MinMaxButtonHoverColor;
    SetShadeLight(source.shadeLight_);
    SetShadeGrain(source.shadeGrain_);
    SetShadeType(source.shadeType_);
    SetShape(source.shape_);
    SetGradientDirection(source.gradientDirection_);
}

void TPanelCaption::SetColor(TColor value)
{
    if (value != color_)
        SetShade(color_, value);
}

void TPanelCaption::SetPosition(TCaptionPosition value)
{
    if (Store(position_, value))
        Q_EMIT OnPositionChange();
}

void TPanelCaption::SetShadeLight(int value)
{
    SetShade(shadeLight_, std::max(value, kLeastShadeLight));
}

void TPanelCaption::SetVisible(bool value)
{
    Set(visible_, value);
    Q_EMIT OnStateChange();
}

} // namespace pelmora::panels
