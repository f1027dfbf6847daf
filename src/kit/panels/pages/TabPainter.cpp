#include "kit/panels/pages/TabPainter.h"

#include "kit/panels/pages/TabOutlines.h"
#include "platform/ui/Strings.h"

#include <algorithm>

namespace pelmora::pages {

namespace {

constexpr int kGradientSteps = 16;
constexpr int kCaptionIndent = 4;
constexpr int kBevelledIndent = 6;
constexpr int kBevelledImageGap = 3;
/// The page's border beside the scroll arrows is drawn this far from the control's right edge.
constexpr int kScrollerZone = 35;
/// A tab that ends within this distance of the strip's end is the last of its row.
constexpr int kLastTabZone = 3;
/// How far the outline and the pictures of a tab may reach beyond its rectangle.
constexpr int kOutlineReach = 4;

/// The origin is the first letter's own top left corner, however the caption is turned.
void DrawCaption(TCanvas& canvas, TTabPosition position, QPoint origin, const QString& caption)
{
    if (IsSideways(position))
        canvas.TextOut(origin.x(), origin.y(), StripHotkey(caption), position == tpLeft ? 90 : -90);
    else
        canvas.DrawText(FromQRect({origin, QSize(1, 1)}), caption,
                        Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic);
}

void DrawRaisedBevel(TCanvas& canvas, const TRect& rect)
{
    canvas.Frame3D(canvas.Frame3D(rect, clBtnHighlight, cl3DDkShadow), clNone, clBtnShadow);
}

/// One painting of a page control.
class TTabPainter {
public:
    TTabPainter(const TKitPageControl& control, TCanvas& canvas);

    void Paint();

private:
    void Draw(const TLines& lines, TColor color);
    void PaintStrip();
    void PaintPageFrame();
    void PaintPageBorder();
    void PaintJoin();
    void PaintTab(int tabIndex);
    void PaintActiveBitmapTab();
    void PaintBitmap(const QImage& bitmap, const TRect& tab, QPoint offset);
    TRect PaintBackground(const TKitTabSheet& page, TRect tab);
    void PaintOutline(int tabIndex, const TRect& background);
    void PaintCloseButton(const TKitTabSheet& page, const TRect& tab);
    void PaintLabel(const TKitTabSheet& page, const TRect& tab, bool onActiveBitmap);
    void PaintFocus(const TRect& tab);
    QPoint TextOrigin(const TKitTabSheet& page, const TRect& tab) const;
    bool TouchesPage(const TRect& tab) const;

    const TKitPageControl& control_;
    TCanvas& canvas_;
    const TTabLayout& layout_;
    const TTabPosition position_;
    const TKitTabSheet* const active_;
    const bool framed_;
    const bool hasBitmaps_;
    /// Where the longest row ends.
    int stripEnd_ = 0;
};

TTabPainter::TTabPainter(const TKitPageControl& control, TCanvas& canvas)
    : control_(control), canvas_(canvas), layout_(control.TabLayout()), position_(control.TabPosition()),
      active_(control.ActivePage()),
      framed_(active_ && (active_->Color() != clNone || active_->ColorTo() != clNone)),
      hasBitmaps_(!control.TabBackGround().isNull())
{
    for (const TRect& tab : layout_.Tabs)
        stripEnd_ = std::max(stripEnd_, IsSideways(position_) ? tab.Bottom : tab.Right);
}

void TTabPainter::Paint()
{
    PaintStrip();
    if (framed_)
        PaintPageFrame();
    PaintPageBorder();
    if (!control_.TabSplitLine() && control_.TabCount() > 0)
        PaintJoin();

    const bool activeOnTop =
        hasBitmaps_ && !control_.TabBackGroundActive().isNull() && control_.TabIndex() >= 0;
    // Rows of many tabs reach far beyond the control, and drawing there would show nothing.
    const TRect reach = control_.ClientRect().Inflated(kOutlineReach, kOutlineReach);
    for (int tab = control_.TabCount() - 1; tab >= 0; --tab) {
        const TKitTabSheet* page = control_.PageOfTab(tab);
        if (control_.OnDrawTab)
            control_.OnDrawTab(canvas_, page->PageIndex(), layout_.Tabs[tab], page == active_);
        if ((!activeOnTop || page != active_) && reach.ToQRect().intersects(layout_.Tabs[tab].ToQRect()))
            PaintTab(tab);
    }
    if (activeOnTop)
        PaintActiveBitmapTab();
    if (const TKitTabSheet* hovered = control_.HoverPage(); hovered && hovered != active_)
        Draw(HoverOutline(position_, layout_.Tabs[hovered->TabIndex()], control_.size()),
             control_.TabHoverBorder());
}

void TTabPainter::Draw(const TLines& lines, TColor color)
{
    canvas_.Pen = {color};
    for (const QPolygon& line : lines)
        canvas_.Polyline(line);
}

void TTabPainter::PaintStrip()
{
    const TRect& body = layout_.Body;
    for (const QRect& strip : QRegion(control_.rect()) - body.ToQRect())
        canvas_.FillRect(FromQRect(strip), control_.TabBackGroundColor());
    if (control_.TabSheet3D())
        DrawRaisedBevel(canvas_, body);
    if (control_.MultiLine() || IsSideways(position_))
        return;
    const int y = position_ == tpTop ? body.Top : body.Bottom - 1;
    canvas_.FillRect({std::max(body.Right - kScrollerZone, stripEnd_), y, body.Right, y + 1},
                     position_ == tpTop ? clWhite : cl3DDkShadow);
}

void TTabPainter::PaintPageFrame()
{
    const TRect& body = layout_.Body;
    canvas_.Painter().save();
    canvas_.Painter().setClipRegion(PageFrameBands(position_, body, control_.TabSheet3D()));
    if (active_->ColorTo() == clNone) {
        canvas_.FillRect(body, active_->Color());
    } else {
        DrawGradient(canvas_, active_->Color(), active_->ColorTo(), kGradientSteps, control_.ClientRect(),
                     false);
        canvas_.FillRect({body.Left, body.Top + 1, body.Right, layout_.DisplayRect().Top}, active_->Color());
    }
    canvas_.Painter().restore();
}

void TTabPainter::PaintPageBorder()
{
    if (!control_.TabSheet3D()) {
        Draw(PageBorder(position_, layout_.Body), control_.TabSheetBorderColor());
        Draw(PageBorderLining(position_, layout_.Body, framed_), control_.Color());
    }
    if (control_.RoundEdges()) {
        Draw(SquareCorners(position_, layout_.Body), control_.Color());
        Draw(RoundCorners(position_, layout_.Body), control_.TabSheetBorderColor());
    }
}

/// Wipes out the border under the row of tabs; the inactive tabs then draw their share of it again.
void TTabPainter::PaintJoin()
{
    TColor color = control_.Color();
    if (framed_)
        color = position_ == tpBottom && active_->ColorTo() != clNone ? active_->ColorTo() : active_->Color();
    const auto [l, t, r, b] = layout_.Body;
    const int end = stripEnd_ + control_.TabOverlap();
    const int classicReach = control_.TabStyle() == tsClassic && !hasBitmaps_ ? 2 : 0;
    const TRect joins[] = {
        {2, t, end, t + 1}, {2, b - 1, end, b}, {l, 2, l + 1, end + classicReach}, {r - 1, 3, r, end}};
    canvas_.FillRect(joins[position_], color);
}

void TTabPainter::PaintTab(int tabIndex)
{
    constexpr QPoint kBitmapOffsets[] = {{-1, -2}, {-2, -1}, {0, 0}, {-1, -2}};
    const TKitTabSheet& page = *control_.PageOfTab(tabIndex);
    const TRect& tab = layout_.Tabs[tabIndex];
    TRect background = tab;
    if (position_ == tpBottom)
        ++background.Bottom;
    if (hasBitmaps_) {
        PaintBitmap(control_.TabBackGround(), background, kBitmapOffsets[position_]);
    } else {
        background = PaintBackground(page, background);
        PaintOutline(tabIndex, background);
    }
    PaintCloseButton(page, tab);
    PaintLabel(page, tab, false);
    if (&page == active_)
        PaintFocus(background);
}

void TTabPainter::PaintActiveBitmapTab()
{
    constexpr QPoint kLoweredOffsets[] = {{-2, -1}, {-2, -3}, {1, 0}, {-3, -2}};
    constexpr QPoint kLevelOffsets[] = {{-2, -2}, {-2, -1}, {0, 0}, {-1, -2}};
    TRect tab = layout_.Tabs[control_.TabIndex()];
    PaintBitmap(control_.TabBackGroundActive(), tab,
                (control_.LowerActive() > 0 ? kLoweredOffsets : kLevelOffsets)[position_]);
    PaintCloseButton(*active_, tab);
    PaintLabel(*active_, tab, true);
    (IsSideways(position_) ? tab.Bottom : tab.Right) -= control_.TabOverlap();
    PaintFocus(tab);
}

void TTabPainter::PaintBitmap(const QImage& bitmap, const TRect& tab, QPoint offset)
{
    if (control_.OnDrawTab)
        return;
    const QPoint corner = tab.TopLeft() + offset;
    if (IsSideways(position_))
        DrawTabBitmapVertical(bitmap, canvas_, corner.x(), corner.y(),
                              tab.Height() + 3 + control_.TabOverlap());
    else
        DrawTabBitmapHorizontal(bitmap, canvas_, corner.x(), corner.y(),
                                tab.Width() + 2 + control_.TabOverlap());
}

/// Returns the rectangle that the outline goes round.
TRect TTabPainter::PaintBackground(const TKitTabSheet& page, TRect tab)
{
    TColor from = page.TabColor();
    TColor to = page.TabColorTo();
    bool horizontal = page.TabGradientDirection() == gdHorizontal;
    if (&page == active_ && control_.ActiveColor() != clNone) {
        from = control_.ActiveColor();
        to = control_.ActiveColorTo();
    } else if (&page == control_.HoverPage() &&
               (control_.TabHoverColor() != clNone || control_.TabHoverColorTo() != clNone)) {
        from = control_.TabHoverColor();
        to = control_.TabHoverColorTo();
        horizontal = page.HoverGradientDirection == gdHorizontal;
    }

    tab.Top -= position_ == tpTop;
    tab.Left -= position_ == tpLeft;
    if (!control_.OnDrawTab && to == clNone) {
        canvas_.FillRect(tab, from);
    } else if (!control_.OnDrawTab) {
        // The last band spills over by a pixel.
        TRect bands = tab;
        bands.Right -= position_ == tpLeft || (horizontal && position_ != tpRight);
        bands.Bottom -= position_ == tpTop || (!horizontal && !(position_ == tpRight && &page == active_));
        DrawGradient(canvas_, from, to, kGradientSteps, bands, horizontal);
    }
    tab.Right += position_ == tpRight;
    return tab;
}

void TTabPainter::PaintOutline(int tabIndex, const TRect& background)
{
    const TKitTabSheet* page = control_.PageOfTab(tabIndex);
    const TRect& tab = layout_.Tabs[tabIndex];
    const TTabStyle style = control_.TabStyle();
    const TColor border = control_.TabBorderColor();
    if (page == active_) {
        Draw(ActiveTabOutline(position_, style, background), border);
    } else if (style == tsClassic) {
        const int extension = !control_.TabSplitLine() && TouchesPage(tab) ? 1 : 0;
        canvas_.FrameRect(ClassicTabBox(position_, background, extension, control_.size()), border);
    } else {
        Draw(TabBaseLine(position_, background), border);
        const bool last = (IsSideways(position_) ? tab.Bottom : tab.Right) > stripEnd_ - kLastTabZone;
        if (last || control_.PageOfTab((tabIndex + 1) % control_.TabCount()) != active_)
            Draw(TabSeparator(position_, style, background),
                 style == tsDotNet ? control_.ActiveColor() : border);
    }
}

bool TTabPainter::TouchesPage(const TRect& tab) const
{
    const TRect& body = layout_.Body;
    const int gaps[] = {body.Top - tab.Bottom, tab.Top - body.Bottom, body.Left - tab.Right,
                        tab.Left - body.Right};
    return gaps[position_] == 0;
}

void TTabPainter::PaintCloseButton(const TKitTabSheet& page, const TRect& tab)
{
    if (!page.ShowClose())
        return;
    const bool active = &page == active_;
    const TCloseButtonState state = active ? control_.CloseButtonState() : cbsNormal;
    const int lowered = active ? control_.LowerActive() : 0;
    // On the right the hot button stands where the mouse finds it, and the others are lowered.
    const int rightShift = state == cbsHot ? 0 : 2 - lowered;
    const QPoint shifts[] = {{0, lowered}, {0, lowered}, {lowered, 0}, {rightShift, 0}};
    const QPoint corner = control_.CloseBox(tab).TopLeft() + shifts[position_];
    if (control_.CloseGlyph().isNull())
        DrawCloseButton(canvas_, corner, state);
    else
        DrawCloseGlyph(canvas_, corner + QPoint(position_ == tpRight && state != cbsHot ? 2 : 0, 0),
                       control_.CloseGlyph());
}

QPoint TTabPainter::TextOrigin(const TKitTabSheet& page, const TRect& tab) const
{
    const bool active = &page == active_;
    const int lowered = active ? control_.LowerActive() : 0;
    const int indent = CaptionIndent(page, position_);
    const QPoint origins[] = {{tab.Left + indent, tab.Top + 1 + lowered},
                              {tab.Left + indent, tab.Top + lowered + (active ? 1 : 0)},
                              {tab.Left + 1 + lowered, tab.Bottom - indent},
                              {tab.Right - 1 - lowered, tab.Top + indent}};
    const QPoint bitmapShifts[] = {{0, 0}, {0, 3}, {-2, -3}, {-(control_.TabHeight() / 3), -3}};
    QPoint margin(control_.TabMargin()->LeftMargin(), control_.TabMargin()->TopMargin());
    if (position_ == tpLeft)
        margin.setY(-margin.y() + (control_.TabBackGroundActive().isNull() ? 0 : control_.TabOverlap() + 3));
    return origins[position_] + (hasBitmaps_ ? bitmapShifts[position_] : QPoint()) + margin;
}

void TTabPainter::PaintLabel(const TKitTabSheet& page, const TRect& tab, bool onActiveBitmap)
{
    constexpr QPoint kImageOffsets[] = {{-2, 0}, {-2, 0}, {1, -14}, {-18, 0}};
    constexpr QPoint kImageOffsetsOnActiveBitmap[] = {{-2, 0}, {-2, 0}, {0, -14}, {-14, 0}};
    if (control_.OnDrawTab)
        return;
    QPoint origin = TextOrigin(page, tab);
    if (const TImageList* images = control_.Images(); images && page.ImageIndex() >= 0) {
        const QPoint corner =
            origin + (onActiveBitmap ? kImageOffsetsOnActiveBitmap : kImageOffsets)[position_];
        images->Draw(canvas_, corner.x(), corner.y(), page.ImageIndex());
        origin += IsSideways(position_)
                      ? QPoint(0, position_ == tpLeft ? -images->Height() : images->Height())
                      : QPoint(images->Width(), 0);
    }
    if (onActiveBitmap && position_ == tpBottom)
        origin.ry() -= 2;

    canvas_.Font = &page == active_ ? control_.ActiveFont() : control_.Font().WithColor(page.TextColor());
    if (!page.isEnabled())
        canvas_.Font.Color = clGrayText;
    else if (!page.TabEnable())
        canvas_.Font.Color = clGray;
    DrawCaption(canvas_, position_, origin, page.Caption());
}

void TTabPainter::PaintFocus(const TRect& tab)
{
    if (!control_.ShowFocus || !control_.hasFocus())
        return;
    canvas_.Pen = {clBlack, 1, Qt::DotLine};
    canvas_.Brush = {clNone};
    canvas_.Rectangle(tab.Inflated(-5, -3));
}

void PaintBevelledLabel(const TKitPageControl& control, TCanvas& canvas, int tabIndex)
{
    const TKitTabSheet& page = *control.PageOfTab(tabIndex);
    const TRect& tab = control.TabLayout().Tabs[tabIndex];
    const TTabPosition position = control.TabPosition();
    int indent = kBevelledIndent;
    if (const TImageList* images = control.Images()) {
        const TRect middle = CenterRect(tab, images->Width(), images->Height());
        const QPoint corners[] = {{tab.Left + indent, middle.Top},
                                  {tab.Left + indent, middle.Top},
                                  {middle.Left, tab.Bottom - indent - images->Height()},
                                  {middle.Left, tab.Top + indent}};
        images->Draw(canvas, corners[position].x(), corners[position].y(), control.GetImageIndex(tabIndex));
        indent += (IsSideways(position) ? images->Height() : images->Width()) + kBevelledImageGap;
    }
    canvas.Font = control.Font();
    if (page.Highlighted())
        canvas.Font.Color = clHighlightText;
    else if (&page == control.HoverPage())
        canvas.Font.Color = clBlue;
    const TRect line = CenterRect(tab, canvas.TextHeight(), canvas.TextHeight());
    const QPoint origins[] = {{tab.Left + indent, line.Top},
                              {tab.Left + indent, line.Top},
                              {line.Left, tab.Bottom - indent},
                              {line.Right, tab.Top + indent}};
    DrawCaption(canvas, position, origins[position], page.Caption());
}

void PaintBevelledTab(const TKitPageControl& control, TCanvas& canvas, int tabIndex)
{
    constexpr QPoint kTowardsPage[] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
    const TRect& tab = control.TabLayout().Tabs[tabIndex];
    const bool active = tabIndex == control.TabIndex();
    const QRect face = (active ? tab.Inflated(2, 2) : tab).ToQRect();
    // The side that faces the page lies beyond the clip, and so stays open.
    const QRect bevel = face.united(face.translated(kTowardsPage[control.TabPosition()]));
    canvas.Painter().save();
    canvas.Painter().setClipRect(face);
    canvas.FillRect(FromQRect(face),
                    control.PageOfTab(tabIndex)->Highlighted() ? clHighlight : control.Color());
    DrawRaisedBevel(canvas, FromQRect(bevel));
    PaintBevelledLabel(control, canvas, tabIndex);
    if (active && control.hasFocus())
        canvas.DrawFocusRect(tab.Inflated(-1, -1));
    canvas.Painter().restore();
}

} // namespace

void PaintTabs(const TKitPageControl& control, TCanvas& canvas)
{
    TTabPainter(control, canvas).Paint();
}

void PaintBevelledTabs(const TKitPageControl& control, TCanvas& canvas)
{
    DrawRaisedBevel(canvas, control.TabLayout().Body);
    const int selected = control.TabIndex();
    for (int tab = 0; tab < control.TabCount(); ++tab)
        if (tab != selected)
            PaintBevelledTab(control, canvas, tab);
    if (selected >= 0)
        PaintBevelledTab(control, canvas, selected);
}

int CaptionIndent(const TKitTabSheet& page, TTabPosition position)
{
    const int closeButton = 2 + (IsSideways(position) ? kCloseButtonSize.height() : kCloseButtonSize.width());
    return kCaptionIndent + (page.ShowClose() ? closeButton : 0);
}

} // namespace pelmora::pages
