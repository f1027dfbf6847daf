#include "kit/toolbars/toolbar/ATBPopup.h"

#include "kit/toolbars/glow/KitGlowButton.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"

namespace pelmora::toolbars {

namespace {

constexpr int kMargin = 2;
constexpr int kItemHeight = 24;
constexpr int kImageColumn = 20;
constexpr int kTextIndent = 4;
constexpr int kTextPadding = 7;
constexpr int kSubMenuRoom = 30;
constexpr int kMinWidth = 70;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

void DrawCentred(TCanvas& canvas, const TRect& box, const QImage& image)
{
    const QSize size = image.deviceIndependentSize().toSize();
    canvas.StretchDraw(CenterRect(box, size.width(), size.height()), image);
}

/// In the middle of the box, and scaled down where it is larger.
TRect FitInto(const TRect& box, QSize size)
{
    if (size.width() > box.Width() || size.height() > box.Height())
        size.scale(box.Size(), Qt::KeepAspectRatio);
    return CenterRect(box, size.width(), size.height());
}

void DrawControlImage(TCanvas& canvas, const TRect& box, const QWidget* control)
{
    const auto drawListed = [&](const TImageList* list, int index) {
        if (list && index >= 0)
            canvas.StretchDraw(FitInto(box, {list->Width(), list->Height()}),
                               list->Image(index, control->devicePixelRatio()));
        return list && index >= 0;
    };
    if (const auto* button = qobject_cast<const TKitCustomToolBarButton*>(control)) {
        if (!drawListed(button->KitToolBar() ? button->KitToolBar()->Images() : nullptr,
                        button->ImageIndex()))
            canvas.StretchDraw(FitInto(box, button->Glyph().size()), TransparentImage(button->Glyph()));
    } else if (const auto* glowing = qobject_cast<const glow::TKitCustomGlowButton*>(control)) {
        const glow::TGDIPPicture& picture = glowing->Picture();
        if (!drawListed(glowing->Images(), glowing->ImageIndex()) && picture.MeasureImage())
            picture.Draw(canvas, FitInto(box, {picture.Width(), picture.Height()}));
    }
}

} // namespace

TATBMenuItem CheckItemFor(QWidget& control)
{
    if (const auto* button = qobject_cast<const TKitCustomToolBarButton*>(&control))
        return {button->Caption(), &control};
    if (const auto* button = qobject_cast<const glow::TKitCustomGlowButton*>(&control))
        return {button->Caption(), &control};
    return {control.objectName(), &control};
}

void TATBPopupPanel::SetItems(std::vector<TATBMenuItem> items)
{
    items_ = std::move(items);
    hot_ = -1;
    hasImages_ = false;
    int width = 0;
    for (const TATBMenuItem& item : items_) {
        width = std::max(width, MeasureText(Font(), item.Caption, kTextFlags).width() + kTextPadding +
                                    (item.Items.empty() ? 0 : kSubMenuRoom));
        const auto* button = qobject_cast<const TKitCustomToolBarButton*>(item.Control);
        hasImages_ |= button && (button->ImageIndex() >= 0 || !button->Glyph().isNull());
    }
    SetBounds(0, 0, 2 * kMargin + std::max(width + ColumnsWidth(), kMinWidth),
              ItemRect(static_cast<int>(items_.size())).Top);
}

int TATBPopupPanel::ColumnsWidth() const
{
    return KitToolBar().CurrentStyler().CurrentMenuStyler().IconBar().Size() +
           (hasImages_ ? kImageColumn : 0);
}

TRect TATBPopupPanel::ItemRect(int index) const
{
    return Bounds(kMargin, kMargin + index * (kItemHeight + kMargin), Width() - 2 * kMargin, kItemHeight);
}

int TATBPopupPanel::IndexAt(QPoint position) const
{
    for (int index = 0; index < std::ssize(items_); ++index)
        if (ItemRect(index).Contains(position))
            return index;
    return -1;
}

void TATBPopupPanel::Paint(TCanvas& canvas)
{
    TOptionSelectorPanel::Paint(canvas);
    const menus::TIconBar& bar = KitToolBar().CurrentStyler().CurrentMenuStyler().IconBar();
    const TFill fill{bar.Color(), bar.ColorTo(), true};
    DrawFill(canvas, {1, 1, kMargin + bar.Size(), Height() - 1}, fill);
    if (hasImages_)
        DrawFill(canvas, {kMargin + bar.Size(), 1, kMargin + ColumnsWidth(), Height() - 1}, fill);
    for (int index = 0; index < std::ssize(items_); ++index)
        DrawEntry(canvas, index);
}

void TATBPopupPanel::DrawEntry(TCanvas& canvas, int index) const
{
    const menus::TCustomKitMenuStyler& styler = KitToolBar().CurrentStyler().CurrentMenuStyler();
    const menus::TSelectedItem& selected = styler.SelectedItem();
    const menus::TIconBar& bar = styler.IconBar();
    const TATBMenuItem& item = items_[index];
    const TRect rect = ItemRect(index);
    const bool hot = index == hot_;
    if (hot) {
        DrawFill(canvas, rect, {selected.Color(), selected.ColorTo()});
        canvas.FrameRect(rect, selected.BorderColor());
    }

    const TRect iconColumn = Bounds(rect.Left, rect.Top, bar.Size(), kItemHeight);
    if (item.Checked()) {
        const TRect box = iconColumn.Inflated(-2, -2);
        const menus::TMarkedBar& boxes = hot ? static_cast<const menus::TMarkedBar&>(selected) : bar;
        DrawFill(canvas, box, {boxes.CheckColor(), boxes.CheckColorTo()});
        canvas.FrameRect(box, hot ? selected.BorderColor() : bar.CheckBorder());
        DrawCentred(canvas, box, styler.Glyphs().Check());
    }
    if (hasImages_)
        DrawControlImage(canvas, Bounds(iconColumn.Right, rect.Top, kImageColumn, kItemHeight), item.Control);

    canvas.DrawText({rect.Left + ColumnsWidth() + kTextIndent, rect.Top, rect.Right, rect.Bottom},
                    item.Caption, kTextFlags);
    if (!item.Items.empty())
        DrawCentred(canvas, {rect.Right - 8, rect.Top, rect.Right - 5, rect.Bottom},
                    styler.Glyphs().SubMenu());
}

void TATBPopupPanel::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint position)
{
    const int index = IndexAt(position);
    if (index < 0 || buttons.testFlag(Qt::LeftButton) || !Store(hot_, index))
        return;
    update();
    if (child_)
        child_->hide();
    if (items_[index].Items.empty())
        return;
    if (!child_)
        child_ = new TATBPopupWindow(KitToolBar(), *this);
    child_->PopupPanel().SetItems(items_[index].Items);
    child_->ShowBeside(ScreenRect(*this, ItemRect(index).Inflated(kMargin, 0)));
}

void TATBPopupPanel::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position)
{
    const int index = IndexAt(position);
    if (index < 0 || !items_[index].Control)
        return;
    update();
    items_[index].Control->setVisible(!items_[index].Checked());
}

void TATBPopupPanel::MouseLeave()
{
    // Qt also reports a leave when the entry's own list opens, before that is visible.
    if (hot_ >= 0 && items_[hot_].Items.empty())
        Update(hot_, -1);
}

} // namespace pelmora::toolbars
