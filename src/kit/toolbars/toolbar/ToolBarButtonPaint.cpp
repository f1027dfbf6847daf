#include "kit/toolbars/menus/MenuStyler.h"
#include "kit/toolbars/stylers/Painting.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"

#include <QStyle>

namespace pelmora::toolbars {

namespace {

constexpr int kSpacing = 4;
constexpr int kMargin = 4;
constexpr int kDropDownWidth = 12;
constexpr int kMinButtonLength = 15;
constexpr int kShadowOffset = 2;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

struct TContentLayout {
    QPoint Image;
    TRect Text;
    int Alignment = 0;
};

/// For a horizontal button.
TContentLayout LayOutContent(TGlyphPosition position, QSize room, QSize image, QSize text)
{
    const int spacing = text.isEmpty() ? 0 : kSpacing;
    const int width = room.width();
    const int height = room.height();
    const QPoint centred((width - image.width()) / 2, (height - image.height()) / 2);
    const int left = (width - (image.width() + spacing + text.width())) / 2;
    const int top = (height - (image.height() + spacing + text.height())) / 2;
    switch (position) {
    case gpLeft:
        return {{left, centred.y()},
                {left + image.width() + spacing, 0, width, height},
                Qt::AlignLeft | Qt::AlignVCenter};
    case gpRight: {
        const int x = width - left - image.width();
        return {{x, centred.y()}, {left, 0, x - spacing, height}, Qt::AlignRight | Qt::AlignVCenter};
    }
    case gpTop:
        return {{centred.x(), top},
                {0, top + image.height() + spacing, width, height},
                Qt::AlignHCenter | Qt::AlignTop};
    default: {
        const int y = height - top - image.height();
        return {{centred.x(), y}, {0, y - spacing - text.height(), width, y}, Qt::AlignCenter};
    }
    }
}

/// A vertical button is a horizontal one turned a quarter clockwise, but for its image, which stays upright.
TContentLayout LayOutTurnedContent(TGlyphPosition position, QSize room, QSize image, QSize text)
{
    TContentLayout layout = LayOutContent(position, room.transposed(), image.transposed(), text);
    const bool stacked = position == gpTop || position == gpBottom;
    const int x = stacked ? room.width() - layout.Image.y() - image.width() : layout.Image.y();
    const TRect flat = layout.Text;
    layout.Image = {x, layout.Image.x()};
    layout.Text = {room.width() - flat.Bottom, flat.Left, room.width() - flat.Top, flat.Right};
    return layout;
}

} // namespace

const TCustomKitToolBarStyler* TKitCustomToolBarButton::Styler() const
{
    return ParentStyler() && KitToolBar() ? &KitToolBar()->CurrentStyler() : nullptr;
}

TKitCustomToolBarButton::TLookKind TKitCustomToolBarButton::LookKind() const
{
    if (!isEnabled())
        return lkDisabled;
    if (state_ == stMenuOpen)
        return lkMenuOpen;
    if (Style() == tasCheck && state_ == stDown)
        return lkChecked;
    if (state_ == stDown || mouseDown_ || (state_ == stExclusive && toolBarHot_))
        return lkPressed;
    if (state_ == stExclusive)
        return lkChecked;
    return toolBarHot_ ? lkHot : lkNormal;
}

TKitCustomToolBarButton::TLook TKitCustomToolBarButton::Look(TLookKind kind) const
{
    return LookFrom(Styler() ? Styler()->ButtonAppearance() : Appearance(), kind);
}

TKitCustomToolBarButton::TLook TKitCustomToolBarButton::LookFrom(const TButtonAppearance& appearance,
                                                                 TLookKind kind) const
{
    switch (kind) {
    case lkDisabled: return {.Text = Appearance().CaptionTextColor()};
    case lkMenuOpen: return {};
    case lkPressed: {
        const TFill fill = DownFill(appearance);
        return {fill,
                {appearance.ColorHot(), appearance.ColorHotTo(), fill.Horizontal},
                appearance.BorderDownColor(),
                appearance.CaptionTextColorDown()};
    }
    case lkChecked: {
        const TFill fill{appearance.ColorChecked(), appearance.ColorCheckedTo(),
                         appearance.GradientDirectionChecked() == gdHorizontal};
        return {fill, fill, appearance.BorderCheckedColor(), appearance.CaptionTextColorChecked()};
    }
    case lkHot:
        return {HotFill(appearance), HotFill(appearance), appearance.BorderHotColor(),
                appearance.CaptionTextColorHot()};
    default: return {.Text = appearance.CaptionTextColor()};
    }
}

TKitCustomToolBarButton::TLookKind TKitToolBarMenuButton::LookKind() const
{
    const TLookKind kind = TKitCustomToolBarButton::LookKind();
    return kind == lkMenuOpen ? lkPressed : kind;
}

TKitCustomToolBarButton::TLook TKitToolBarMenuButton::Look(TLookKind kind) const
{
    if (!Styler() || kind == lkDisabled || kind == lkChecked)
        return LookFrom(Appearance(), kind);
    const menus::TRootItem& root = Styler()->CurrentMenuStyler().RootItem();
    if (kind == lkPressed) {
        const bool horizontal = root.SelectedGradientDirection() == menus::gdHorizontal;
        return {{root.SelectedColor(), root.SelectedColorTo(), horizontal},
                {root.HoverColor(), root.HoverColorTo(), horizontal},
                root.SelectedBorderColor(),
                root.SelectedTextColor()};
    }
    if (kind != lkHot)
        return {.Text = root.Font().Color};
    const TFill fill{root.HoverColor(), root.HoverColorTo(),
                     root.HoverGradientDirection() == menus::gdHorizontal};
    return {fill, fill, root.HoverBorderColor(), root.HoverTextColor()};
}

const QImage& TKitCustomToolBarButton::GlyphFor(TLookKind kind) const
{
    const QImage& glyph = kind == lkDisabled  ? GlyphDisabled()
                          : kind == lkPressed ? GlyphDown()
                          : kind == lkChecked ? GlyphChecked()
                          : kind == lkHot     ? GlyphHot()
                                              : Glyph();
    return glyph.isNull() ? Glyph() : glyph;
}

TFont TKitCustomToolBarButton::CaptionFont() const
{
    if (!ShowCaption() || !Styler())
        return Font();
    return IsMenuButton() ? Styler()->CurrentMenuStyler().RootItem().Font()
                          : Styler()->ButtonAppearance().CaptionFont();
}

TKitCustomToolBarButton::TListImage TKitCustomToolBarButton::ListImage() const
{
    TListImage image{KitToolBar() ? KitToolBar()->Images() : nullptr, ImageIndex(), !isEnabled()};
    if (Action() && Action()->Images && !ForceImageIndex())
        image = {Action()->Images, Action()->ImageIndex(), !isEnabled()};
    if (!isEnabled() && KitToolBar() && KitToolBar()->DisabledImages())
        image = {KitToolBar()->DisabledImages(), image.Index, false};
    return image.Index >= 0 ? image : TListImage();
}

QSize TKitCustomToolBarButton::ImageSize() const
{
    if (const TImageList* list = ListImage().List)
        return {list->Width(), list->Height()};
    QSize size(0, 0);
    for (const QImage* glyph : {&Glyph(), &GlyphHot(), &GlyphDown(), &GlyphChecked()})
        size = size.expandedTo(glyph->size());
    return size.isEmpty() && !Picture().isNull() ? Picture().size() : size.expandedTo(GlyphDisabled().size());
}

QSize TKitCustomToolBarButton::CalcButtonSize() const
{
    const TFont font = CaptionFont();
    const int textWidth = ShowCaption() ? MeasureText(font, Caption(), kTextFlags).width() : 0;
    const QSize image = ImageSize();
    int length = Axis().Length(image);
    int thickness = Axis().Thickness(image);
    if (GlyphPosition() == gpLeft || GlyphPosition() == gpRight) {
        length += textWidth + (length > 0 && textWidth > 0 ? kSpacing : 0);
        thickness = std::max(thickness, TextHeight(font));
    } else {
        length = std::max(length, textWidth);
        thickness += kSpacing + TextHeight(font);
    }
    length = std::max(length + 2 * kMargin, kMinButtonLength) + (DropDownButton() ? kDropDownWidth : 0);
    thickness += 2 * kMargin;

    const TKitCustomToolBar* toolBar = KitToolBar();
    if (toolBar && (toolBar->State() == tsFloating || !toolBar->AutoPositionControls()))
        thickness = std::max(thickness, toolBar->RoomAcross());
    if (toolBar)
        thickness = std::max(thickness, givenThickness_);
    return Axis().Size(length, thickness);
}

void TKitCustomToolBarButton::Paint(TCanvas& canvas)
{
    const TLookKind kind = LookKind();
    const TLook look = Look(kind);
    const TRect content = DrawButtonFace(canvas, look);
    DrawButtonContent(canvas, content, GlyphFor(kind), look.Text);
}

TRect TKitCustomToolBarButton::DrawButtonFace(TCanvas& canvas, const TLook& look) const
{
    const TRect whole = ClientRect();
    const TRect flat = Axis().Turn(whole);
    const int split = flat.Right - (DropDownButton() ? kDropDownWidth : 0);
    const TRect main = Axis().Turn({0, 0, split, flat.Bottom});
    if (DropDownButton())
        DrawFill(canvas, whole, look.ArrowFill);
    DrawFill(canvas, main, look.Fill);
    if (!DropDownButton()) {
        canvas.FrameRect(main, look.Frame);
        return main;
    }

    // A split button frames its two parts; an unsplit one reaches the right edge, but not below the main
    // part.
    if (DropDownSplit())
        canvas.FrameRect(whole, look.Frame);
    canvas.FrameRect(DropDownSplit() ? main : TRect{main.Left, main.Top, whole.Right, main.Bottom},
                     look.Frame);
    if (DropDownSplit() && menuShowing_) {
        canvas.Pen.Color = Styler() ? Styler()->CurrentMenuStyler().MenuBorderColor() : clNavy;
        canvas.Polyline({{0, whole.Bottom}, {0, 0}, {whole.Right - 1, 0}, {whole.Right - 1, whole.Bottom}});
    }
    const QPoint arrow = Axis().Point(split + (kDropDownWidth - 5) / 2, (flat.Bottom - 3) / 2 + 1);
    DrawTriangle(canvas, arrow, 5, Axis().Horizontal ? QPoint(0, 1) : QPoint(-1, 0), clBlack);
    return main;
}

void TKitCustomToolBarButton::DrawButtonContent(TCanvas& canvas, const TRect& rect, const QImage& glyph,
                                                TColor textColor) const
{
    const TListImage listed = ListImage();
    const QImage& picture = !isEnabled() && !PictureDisabled().isNull() ? PictureDisabled() : Picture();
    QImage image = listed.List ? listed.List->Image(listed.Index, devicePixelRatio())
                               : TransparentImage(glyph.isNull() ? picture : glyph);
    const QSize imageSize = listed.List ? ImageSize() : image.size();

    canvas.Font = CaptionFont();
    const bool captioned = ShowCaption() && !Caption().isEmpty();
    const QSize textSize = captioned ? MeasureText(canvas.Font, Caption(), kTextFlags) : QSize(0, 0);
    TContentLayout layout = (Axis().Horizontal ? LayOutContent : LayOutTurnedContent)(
        GlyphPosition(), rect.Size(), imageSize, textSize);

    bool ellipsis = false;
    if (const int start = Axis().Along(layout.Image); !AutoSize() && start < 0) {
        const QPoint shift = Axis().Point(1 - start, 0);
        layout.Image += shift;
        layout.Text.Left += shift.x();
        layout.Text.Top += shift.y();
        ellipsis = true;
    }
    if (const auto& fixed = DrawPosition(); fixed.Enabled()) {
        layout = {{fixed.ImageX(), fixed.ImageY()}, {fixed.TextX(), fixed.TextY(), Width(), Height()}, 0};
        ellipsis = true;
    }

    const TRect place = FromQRect({layout.Image, imageSize});
    if (mouseInside_ && Shaded() && LookKind() == lkHot && (listed.List || !glyph.isNull()))
        canvas.StretchDraw(place.Offset(kShadowOffset, kShadowOffset), SilhouetteImage(image, clGray));
    canvas.StretchDraw(place, listed.Greyed ? DisabledImage(image) : image);

    if (!captioned)
        return;
    if (!isEnabled())
        DrawCaption(canvas, layout.Text.Offset(1, 1), layout.Alignment, ellipsis, clBtnHighlight);
    DrawCaption(canvas, layout.Text, layout.Alignment, ellipsis, isEnabled() ? textColor : clBtnShadow);
}

void TKitCustomToolBarButton::DrawCaption(TCanvas& canvas, const TRect& rect, int flags, bool ellipsis,
                                          TColor color) const
{
    const QSize room = Axis().Turn(rect).Size();
    const QString text =
        ellipsis ? EllipsisText(canvas.Font, Caption(), room.width(), Qt::TextShowMnemonic) : Caption();
    canvas.Font.Color = color;
    if (Axis().Horizontal)
        return canvas.DrawText(rect, text, flags | kTextFlags | Qt::TextDontClip);
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(flags),
                                          MeasureText(canvas.Font, text, kTextFlags), {{}, room});
    DrawVerticalHotkeyText(canvas, text, {rect.Right - box.top(), rect.Top + box.left()});
}

} // namespace pelmora::toolbars
