#include "kit/toolbars/menus/ItemPainting.h"

#include "kit/toolbars/menus/KitMenuUtil.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/menus/Painting.h"

#include <algorithm>

namespace pelmora::menus {

namespace {

constexpr int kGlyphSize = 16;
constexpr int kBarImageInset = 6;
constexpr int kCaptionInset = 8;
constexpr int kShortCutInset = 10;
constexpr int kTextPadding = 7;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;

bool IsFirstVisible(const TMenuItem& item)
{
    const auto& siblings = item.Parent()->Children();
    const auto first = std::ranges::find_if(siblings, &TMenuItem::isVisible);
    return first != siblings.end() && *first == &item;
}

bool IsInLaterColumn(const TMenuItem& item)
{
    for (const TMenuItem* sibling : item.Parent()->Children()) {
        if (sibling->isVisible() && sibling->Break != mbNone)
            return true;
        if (sibling == &item)
            break;
    }
    return false;
}

int SideBarWidthFor(const TMenuItem& item, const TCustomKitMenuStyler& styler)
{
    return IsSideBarShownFor(item) && !IsInLaterColumn(item) ? styler.SideBar().FullWidth() : 0;
}

bool HasWindowsKey(const TMenuItem& item)
{
    return !item.shortcut().isEmpty() && item.shortcut()[0].keyboardModifiers().testFlag(Qt::MetaModifier);
}

QString ShortCutText(const TMenuItem& item)
{
    if (item.shortcut().isEmpty())
        return {};
    const QKeyCombination keys = item.shortcut()[0];
    const QKeySequence rest(QKeyCombination(keys.keyboardModifiers() & ~Qt::MetaModifier, keys.key()));
    return (HasWindowsKey(item) ? u"Win+"_qs : QString()) + rest.toString();
}

/// The font of the styler or of one of its parts.
template <class Part>
TFont FontOf(const Part& part)
{
    return part.UseSystemFont() ? ScreenMenuFont() : part.Font();
}

TFont MeasureFont(const TMenuItem& item, const TCustomKitMenuStyler& styler)
{
    TFont font = FontOf(styler.RootItem());
    if (!item.IsBarItem())
        font = styler.UseSystemFont() ? FontOf(styler.SelectedItem()) : styler.Font();
    if (item.Default)
        font.Style |= fsBold;
    return font;
}

/// Draws one item with the look of its menu.
class TItemPainter {
public:
    TItemPainter(const IKitMenuStylerHost& host, const TMenuItem& item, TCanvas& canvas, const TRect& rect,
                 TOwnerDrawState state)
        : host_(host), styler_(host.GetCurrentMenuStyler()), item_(item), canvas_(canvas), rect_(rect),
          state_(state)
    {
    }

    void DrawBarItem();
    void DrawPopupItem(const TRect& area);

private:
    bool Selected() const { return state_.testFlag(odSelected); }
    Qt::Alignment PopupAlignment() const;
    TRect IconSquare() const;
    TFont ItemFont() const;

    void DrawBackground(const TRect& area);
    void DrawSeparator();
    TRect DrawPicture();
    void DrawMarkBox(bool radio);
    void DrawCheckGlyph(const TRect& place);
    void DrawSubMenuArrow();
    void DrawPopupTexts();
    void DrawItemText(const QString& text, const TRect& rect, Qt::Alignment alignment);

    const IKitMenuStylerHost& host_;
    const TCustomKitMenuStyler& styler_;
    const TMenuItem& item_;
    TCanvas& canvas_;
    TRect rect_;
    TOwnerDrawState state_;
};

void TItemPainter::DrawBarItem()
{
    const TRootItem& root = styler_.RootItem();
    if (Selected()) {
        DrawMirrorGradient(canvas_, rect_, root.SelectedColor(), root.SelectedColorTo(),
                           root.SelectedColorMirror(), root.SelectedColorMirrorTo(),
                           root.SelectedGradientDirection(), root.SelectedBorderColor(), true);
        if (item_.Count() > 0)
            canvas_.FillRect({rect_.Left, rect_.Bottom - 1, rect_.Right - 1, rect_.Bottom},
                             styler_.Background().Color());
    } else if (state_.testFlag(odHotLight)) {
        DrawMirrorGradient(canvas_, rect_, root.HoverColor(), root.HoverColorTo(), root.HoverColorMirror(),
                           root.HoverColorMirrorTo(), root.HoverGradientDirection(), root.HoverBorderColor(),
                           true);
    }
    TRect text = rect_;
    text.Left += DrawPicture().Width();
    DrawItemText(item_.Caption(), text, Qt::AlignHCenter);
}

void TItemPainter::DrawPopupItem(const TRect& area)
{
    // A column that the popup begins for want of room on the screen has no side bar either.
    if (const int width = SideBarWidthFor(item_, styler_); width > 0 && rect_.Left == area.Left) {
        if (rect_.Top == area.Top)
            DrawSideBar(canvas_, {area.Left, area.Top, area.Left + width, area.Bottom}, styler_.SideBar());
        rect_.Left += width;
    }
    DrawBackground(area);
    if (item_.IsLine()) {
        DrawSeparator();
        return;
    }
    if (Selected()) {
        const TSelectedItem& look = styler_.SelectedItem();
        DrawMirrorGradient(canvas_, rect_, look.Color(), look.ColorTo(), look.ColorMirror(),
                           look.ColorMirrorTo(), look.GradientDirection(), look.BorderColor(), true);
    }
    DrawPicture();
    if (item_.Count() > 0)
        DrawSubMenuArrow();
    DrawPopupTexts();
}

void TItemPainter::DrawBackground(const TRect& area)
{
    const TIconBar& icons = styler_.IconBar();
    const int edge = rect_.Left + icons.Size();
    DrawClippedGradient(canvas_, {rect_.Left, area.Top, edge, area.Bottom}, rect_, icons.Color(),
                        icons.ColorTo(), icons.GradientDirection());
    canvas_.FillRect({edge - 1, rect_.Top, edge, rect_.Bottom}, icons.SeparatorColor());

    const TBackground& background = styler_.Background();
    TRect body{edge, rect_.Top, rect_.Right, rect_.Bottom};
    if (background.MarginX() > 0 || background.MarginY() > 0) {
        canvas_.FillRect(body, background.Color());
        body = body.Inflated(-background.MarginX(), -background.MarginY());
    }
    DrawClippedGradient(canvas_, {edge, area.Top, rect_.Right, area.Bottom}, body, background.Color(),
                        background.ColorTo(), background.GradientDirection());
    if (background.Image().isNull() || body.IsEmpty())
        return;
    canvas_.Painter().save();
    canvas_.Painter().setClipRect(body.ToQRect(), Qt::IntersectClip);
    PaintBackground(canvas_, area, background, false);
    canvas_.Painter().restore();
}

void TItemPainter::DrawSeparator()
{
    const TSeparator& line = styler_.Separator();
    const int top = rect_.Top + rect_.Height() / 2 - line.Width() / 2;
    DrawGradientLine(canvas_, {rect_.Left + styler_.IconBar().Size(), top, rect_.Right, top + line.Width()},
                     line.Color(), line.ColorTo(), line.GradientDirection(), line.GradientType(),
                     line.GradientWidth(), line.Margin());
}

TRect TItemPainter::IconSquare() const
{
    const TRect cell{rect_.Left, rect_.Top + 1, rect_.Left + styler_.IconBar().Size(), rect_.Bottom - 1};
    const int side = std::min(cell.Width(), cell.Height());
    return CenterRect(cell, side, side);
}

/// Draws the image, bitmap or check mark, and returns the room that the item's own image or bitmap takes.
TRect TItemPainter::DrawPicture()
{
    const int index = item_.ImageIndex();
    const auto holding = [index](const TImageList* list) {
        return list && index >= 0 && index < list->Count() ? list : nullptr;
    };
    const TImageList* own = holding(item_.GetImageList());
    const TImageList* ofAction = holding(item_.Action() ? item_.Action()->Images : nullptr);
    const bool hasBitmap = !own && !item_.Bitmap.isNull();
    if (!own && !ofAction && !hasBitmap && (!item_.Checked() || item_.IsBarItem()))
        return {};

    const bool fromDisabled = own && !ofAction && !item_.isEnabled() && host_.DisabledImages();
    const TImageList* list = ofAction ? ofAction : fromDisabled ? host_.DisabledImages() : own;
    TRect place = list ? CenterRect(IconSquare(), list->Width(), list->Height())
                       : CenterRect(IconSquare(), kGlyphSize, kGlyphSize);
    if (item_.IsBarItem())
        place = place.Offset(rect_.Left + kBarImageInset - place.Left, 0);

    if (item_.Checked())
        DrawMarkBox(false);
    if (list)
        list->Draw(canvas_, place.Left, place.Top, index, fromDisabled || item_.isEnabled());
    else if (hasBitmap)
        canvas_.Draw(place.Left, place.Top, TransparentImage(item_.Bitmap));
    else
        DrawCheckGlyph(place);
    return own || hasBitmap ? place : TRect();
}

void TItemPainter::DrawMarkBox(bool radio)
{
    const TMarkedBar& look =
        Selected() ? static_cast<const TMarkedBar&>(styler_.SelectedItem()) : styler_.IconBar();
    const bool fill = !state_.testFlag(odDisabled);
    if (radio) {
        DrawGradientBox(canvas_, IconSquare(), look.RadioColor(), look.RadioColorTo(),
                        look.RadioGradientDirection(), look.RadioBorder(), fill);
    } else {
        DrawGradientBox(canvas_, IconSquare(), look.CheckColor(), look.CheckColorTo(),
                        look.CheckGradientDirection(), look.CheckBorder(), fill);
    }
}

void TItemPainter::DrawCheckGlyph(const TRect& place)
{
    if (item_.RadioItem)
        DrawMarkBox(true);
    canvas_.Draw(place.Left, place.Top,
                 item_.RadioItem ? styler_.Glyphs().Radio() : styler_.Glyphs().Check());
    if (Selected())
        canvas_.FrameRect(rect_, styler_.SelectedItem().BorderColor());
}

Qt::Alignment TItemPainter::PopupAlignment() const
{
    const auto* popup = dynamic_cast<const TPopupMenu*>(&host_.GetMenu());
    if (!popup || popup->Alignment == paLeft)
        return Qt::AlignLeft;
    return popup->Alignment == paRight ? Qt::AlignRight : Qt::AlignHCenter;
}

void TItemPainter::DrawSubMenuArrow()
{
    if (host_.GetMenu().IsRightToLeft() && QLocale().textDirection() == Qt::RightToLeft)
        return;
    const int left = PopupAlignment() == Qt::AlignRight ? rect_.Left + 5 : rect_.Right - 8;
    const QImage& glyph = styler_.Glyphs().SubMenu();
    const TRect size = GraphicRect(glyph);
    const TRect place =
        CenterRect(Bounds(left, (rect_.Top + rect_.Bottom - 5) / 2, 3, 6), size.Width(), size.Height());
    canvas_.Draw(place.Left, place.Top, glyph);
}

// The caption's box is just as wide as the caption, so it starts at the same place under every alignment.
void TItemPainter::DrawPopupTexts()
{
    TRect caption = rect_;
    caption.Left += styler_.IconBar().Size() + kCaptionInset;
    caption.Right = caption.Left + MeasureText(ItemFont(), item_.Caption(), kTextFlags).width();
    DrawItemText(item_.Caption(), caption, PopupAlignment());
    DrawItemText(ShortCutText(item_), {caption.Right, rect_.Top, rect_.Right - kShortCutInset, rect_.Bottom},
                 Qt::AlignRight);
}

TFont TItemPainter::ItemFont() const
{
    TFont font = Selected() ? FontOf(styler_.SelectedItem()) : FontOf(styler_);
    if (item_.IsBarItem()) {
        const TRootItem& root = styler_.RootItem();
        font = FontOf(root);
        if (Selected() && root.SelectedTextColor() != clNone)
            font.Color = root.SelectedTextColor();
        else if (state_.testFlag(odHotLight) && root.HoverTextColor() != clNone)
            font.Color = root.HoverTextColor();
    }
    if (item_.Default)
        font.Style |= fsBold;
    return font;
}

/// The text is centred in the rectangle's height, and embossed when the item is disabled.
void TItemPainter::DrawItemText(const QString& text, const TRect& rect, Qt::Alignment alignment)
{
    canvas_.Font = ItemFont();
    const TRect line = rect.Offset(0, (rect.Height() - canvas_.TextHeight()) / 2);
    const int direction =
        host_.GetMenu().IsRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int flags = kTextFlags | direction | Qt::TextDontClip | (alignment | Qt::AlignAbsolute).toInt();
    if (state_.testFlag(odDisabled)) {
        canvas_.Font.Color = clBtnHighlight;
        if (!Selected())
            canvas_.DrawText(line.Offset(1, 1), text, flags);
        if (!Selected() || ColorToRGB(clHighlight) != ColorToRGB(clBtnShadow))
            canvas_.Font.Color = clBtnShadow;
    }
    canvas_.DrawText(line, text, flags);
}

} // namespace

bool IsSideBarShownFor(const TMenuItem& item)
{
    const IKitMenuStylerHost* host = GetMenuHost(&item);
    if (!host || !item.Parent() || item.IsBarItem())
        return false;
    const TSideBar& bar = host->GetCurrentMenuStyler().SideBar();
    if (!bar.Visible())
        return false;
    const TMenuItem& parent = *item.Parent();
    switch (bar.VisibleIn()) {
    case viFirstVisible: return parent.IsBarItem() && IsFirstVisible(parent);
    case viFirstLevel: return parent.IsBarItem() || !parent.Parent();
    case viAnyLevel: break;
    }
    return true;
}

void MenuMeasureItem(const TMenuItem& item, int& width, int& height)
{
    const IKitMenuStylerHost* host = GetMenuHost(&item);
    if (!host)
        return;
    const TCustomKitMenuStyler& styler = host->GetCurrentMenuStyler();
    if (item.IsLine()) {
        width = -2;
        height = styler.Separator().Width() + 2;
        return;
    }

    const TImageList* images = item.GetImageList();
    const bool hasBitmap = !item.Bitmap.isNull();
    if (item.IsBarItem()) {
        width = images && item.ImageIndex() > -1 ? images->Width() : hasBitmap ? kGlyphSize : -kTextPadding;
        height = MenuBarHeight();
    } else {
        width = styler.IconBar().Size() + 15 + SideBarWidthFor(item, styler);
        height = 5 + (images      ? std::max(height, images->Height())
                      : hasBitmap ? std::max(height, kGlyphSize)
                                  : height - 3);
    }

    const TFont font = MeasureFont(item, styler);
    width += MeasureText(font, item.Caption() + ShortCutText(item), kTextFlags).width() + kTextPadding;
    if (!styler.UseSystemFont())
        height = TextHeight(font) + 6;
    if (!item.IsBarItem()) {
        // The prefix is counted once more than it is drawn, which leaves the short cut some room.
        if (HasWindowsKey(item))
            width += TextWidth(font, u"Win+"_qs);
        height += height % 2;
    }
}

void MenuDrawItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, const TRect& area,
                  TOwnerDrawState state)
{
    const IKitMenuStylerHost* host = GetMenuHost(&item);
    if (!host)
        return;
    TItemPainter painter(*host, item, canvas, rect, state);
    if (item.IsBarItem())
        painter.DrawBarItem();
    else
        painter.DrawPopupItem(area);
}

} // namespace pelmora::menus
