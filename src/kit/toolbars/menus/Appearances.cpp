#include "kit/toolbars/menus/Appearances.h"

#include "kit/toolbars/menus/KitMenuUtil.h"
#include "kit/toolbars/menus/Pictures.h"

#include <array>

namespace pelmora::menus {

namespace {

template <class... Colors>
auto& Indexed(int index, Colors&... colors)
{
    const std::array all{&colors...};
    if (index < 0 || index >= std::ssize(all))
        throw EInvalidPropertyIndex(index);
    return *all[index];
}

} // namespace

TGradientBar::TGradientBar(TColor color, TColor colorTo, TGradientDirection direction)
    : Color_(color), ColorTo_(colorTo), GradientDirection_(direction)
{
}

TColor TGradientBar::GetColor(int index) const
{
    return Indexed(index, Color_, ColorTo_);
}

void TGradientBar::SetColor(int index, TColor value)
{
    Indexed(index, Color_, ColorTo_) = value;
}

void TGradientBar::Assign(const QObject& source)
{
    const auto& other = AssignSource<TGradientBar>(source, *this);
    Color_ = other.Color_;
    ColorTo_ = other.ColorTo_;
    GradientDirection_ = other.GradientDirection_;
}

TMarkedBar::TMarkedBar(TColor color, TColor colorTo, TGradientDirection direction, TColor boxColor)
    : TGradientBar(color, colorTo, direction), CheckColor_(boxColor), RadioColor_(boxColor)
{
}

TColor TMarkedBar::GetCheckColor(int index) const
{
    return Indexed(index, CheckColor_, CheckColorTo_);
}

void TMarkedBar::SetCheckColor(int index, TColor value)
{
    Refresh(Indexed(index, CheckColor_, CheckColorTo_), value);
}

TColor TMarkedBar::GetRadioColor(int index) const
{
    return Indexed(index, RadioColor_, RadioColorTo_);
}

void TMarkedBar::SetRadioColor(int index, TColor value)
{
    Refresh(Indexed(index, RadioColor_, RadioColorTo_), value);
}

void TMarkedBar::AssignBoxes(const TMarkedBar& source)
{
    CheckColor_ = source.CheckColor_;
    CheckColorTo_ = source.CheckColorTo_;
    CheckGradientDirection_ = source.CheckGradientDirection_;
    RadioColor_ = source.RadioColor_;
    RadioColorTo_ = source.RadioColorTo_;
    RadioBorder_ = source.RadioBorder_;
    RadioGradientDirection_ = source.RadioGradientDirection_;
}

void TIconBar::Assign(const QObject& source)
{
    const auto* other = qobject_cast<const TIconBar*>(&source);
    if (!other)
        return TGradientBar::Assign(source);
    AssignBoxes(*other);
    SetCheckBorder(other->CheckBorder());
    SeparatorColor_ = other->SeparatorColor_;
    SetSize(other->Size_);
}

void TSelectedItem::Assign(const QObject& source)
{
    const auto* other = qobject_cast<const TSelectedItem*>(&source);
    if (!other)
        return TGradientBar::Assign(source);
    AssignBoxes(*other);
    ColorMirror_ = other->ColorMirror_;
    ColorMirrorTo_ = other->ColorMirrorTo_;
    BorderColor_ = other->BorderColor_;
    UseSystemFont_ = other->UseSystemFont_;
    SetFont(other->Font_);
}

TColor TRootItem::GetSelectedColor(int index) const
{
    return Indexed(index, SelectedColor_, SelectedColorTo_, SelectedColorMirror_, SelectedColorMirrorTo_);
}

void TRootItem::SetSelectedColor(int index, TColor value)
{
    Remeasure(Indexed(index, SelectedColor_, SelectedColorTo_, SelectedColorMirror_, SelectedColorMirrorTo_),
              value);
}

TColor TRootItem::GetHoverColor(int index) const
{
    return Indexed(index, HoverColor_, HoverColorTo_, HoverColorMirror_, HoverColorMirrorTo_);
}

void TRootItem::SetHoverColor(int index, TColor value)
{
    Remeasure(Indexed(index, HoverColor_, HoverColorTo_, HoverColorMirror_, HoverColorMirrorTo_), value);
}

void TRootItem::Assign(const QObject& source)
{
    const auto* other = qobject_cast<const TRootItem*>(&source);
    if (!other)
        return TGradientBar::Assign(source);
    SelectedColor_ = other->SelectedColor_;
    SelectedColorTo_ = other->SelectedColorTo_;
    SelectedColorMirror_ = other->SelectedColorMirror_;
    SelectedColorMirrorTo_ = other->SelectedColorMirrorTo_;
    SelectedGradientDirection_ = other->SelectedGradientDirection_;
    SelectedBorderColor_ = other->SelectedBorderColor_;
    SelectedTextColor_ = other->SelectedTextColor_;
    HoverColor_ = other->HoverColor_;
    HoverColorTo_ = other->HoverColorTo_;
    HoverGradientDirection_ = other->HoverGradientDirection_;
    HoverBorderColor_ = other->HoverBorderColor_;
    HoverTextColor_ = other->HoverTextColor_;
    UseSystemFont_ = other->UseSystemFont_;
    SetFont(other->Font_);
}

void TBackground::Assign(const QObject& source)
{
    const auto* other = qobject_cast<const TBackground*>(&source);
    if (!other)
        return TGradientBar::Assign(source);
    OffsetX_ = other->OffsetX_;
    OffsetY_ = other->OffsetY_;
    Position_ = other->Position_;
    SetImage(other->Image_);
}

void TSeparator::Assign(const QObject& source)
{
    TGradientBar::Assign(source);
    if (const auto* other = qobject_cast<const TSeparator*>(&source)) {
        Width_ = other->Width_;
        GradientType_ = other->GradientType_;
        GradientWidth_ = other->GradientWidth_;
        Refresh(Margin_, other->Margin_);
    }
}

void TBarCaption::Assign(const QObject& source)
{
    const auto& other = AssignSource<TBarCaption>(source, *this);
    Alignment_ = other.Alignment_;
    Caption_ = other.Caption_;
    ShadowColor_ = other.ShadowColor_;
    Depth_ = other.Depth_;
    Direction_ = other.Direction_;
    SetFont(other.Font_);
}

void TSideBar::SetImage(const TBackground& value)
{
    image_.Assign(value);
    Q_EMIT OnRefresh(rkRemeasure);
}

void TSideBar::SetBackground(const TBackground& value)
{
    background_.Assign(value);
    if (!background_.Image().isNull())
        background_.Transparent = true;
    Q_EMIT OnRefresh(rkRemeasure);
}

void TSideBar::Assign(const QObject& source)
{
    if (const auto* other = qobject_cast<const TSideBar*>(&source)) {
        SetVisible(other->Visible_);
        SetImage(other->image_);
        SetBackground(other->background_);
        Size_ = other->Size_;
        SplitterWidth_ = other->SplitterWidth_;
        SplitterMargin_ = other->SplitterMargin_;
        SplitterGradientWidth_ = other->SplitterGradientWidth_;
        SplitterGradientType_ = other->SplitterGradientType_;
        BorderColor_ = other->BorderColor_;
    }
    TBarCaption::Assign(source);
}

TMenuGlyphs::TMenuGlyphs() : SubMenu_(SubMenuGlyph()), Check_(CheckGlyph()), Radio_(RadioGlyph()) {}

void TMenuGlyphs::Assign(const QObject& source)
{
    const auto& other = AssignSource<TMenuGlyphs>(source, *this);
    SetSubMenu(other.SubMenu_);
    SetCheck(other.Check_);
    SetRadio(other.Radio_);
}

} // namespace pelmora::menus
