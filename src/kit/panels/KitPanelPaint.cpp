#include "kit/panels/KitPanel.h"

#include "kit/panels/CaptionPainter.h"
#include "kit/panels/CaptionShade.h"
#include "kit/panels/StatusBarPainter.h"
#include "kit/panels/pictures/Gradient.h"

#include <QtMath>

#include <algorithm>

namespace pelmora::panels {

namespace {

TRect DrawBevel(TCanvas& canvas, const TRect& rect, TBevelCut bevel, int width)
{
    if (bevel == bvNone)
        return rect;
    return bevel == bvLowered ? canvas.Frame3D(rect, clBtnShadow, clBtnHighlight, width)
                              : canvas.Frame3D(rect, clBtnHighlight, clBtnShadow, width);
}

/// Runs down the outside of the right edge and back along the bottom.
void DrawShadowLine(TCanvas& canvas, const TRect& rect, int distance, TColor color)
{
    canvas.Pen = {color};
    canvas.MoveTo(rect.Right + distance, rect.Top);
    canvas.LineTo(rect.Right + distance, rect.Bottom + distance);
    canvas.LineTo(rect.Left, rect.Bottom + distance);
}

} // namespace

void TCustomKitPanel::Paint(TCanvas& canvas)
{
    if (!Buffered) {
        PaintLayers(canvas);
        return;
    }
    // Children that show the panel through repaint small parts of it all the time, so only those are
    // buffered.
    const qreal scale = canvas.Painter().device()->devicePixelRatio();
    QImage buffer(qCeil(dirtyRect_.width() * scale), qCeil(dirtyRect_.height() * scale),
                  QImage::Format_ARGB32_Premultiplied);
    if (buffer.isNull())
        return;
    buffer.setDevicePixelRatio(scale);
    buffer.fill(Qt::transparent);
    {
        TCanvas offScreen(buffer);
        offScreen.Painter().translate(-dirtyRect_.topLeft());
        PaintLayers(offScreen);
    }
    canvas.Draw(dirtyRect_.x(), dirtyRect_.y(), buffer);
}

void TCustomKitPanel::PaintLayers(TCanvas& canvas)
{
    if (borderStyle_ == bsSingle) {
        canvas.Frame3D(canvas.Frame3D(ClientRect(), clBtnShadow, clBtnHighlight), cl3DDkShadow, cl3DLight);
        canvas.Painter().translate(InnerOrigin());
        canvas.Painter().setClipRect(InnerRect().ToQRect());
    }
    PaintBackground(canvas);
    PaintFrame(canvas);
    PaintContent(canvas);
    if (caption_->Visible())
        PaintCaption(canvas);
    const bool showsGrip = canSize_ && !collaps_;
    if (statusBar_->Visible())
        DrawStatusBar(canvas, *statusBar_, InnerRect(), caption_->Position(), showsGrip,
                      HtmlOptions(captionHoverAnchor_, false));
    if (showsGrip)
        PaintSizeGrip(canvas);

    canvas.Pen = {};
    canvas.Brush = {Color()};
    canvas.Font = Font();
    Q_EMIT OnPaint(&canvas, InnerRect());
}

void TCustomKitPanel::PaintBackground(TCanvas& canvas) const
{
    constexpr int kSteps = 64;
    const bool horizontal = gradientDirection_ == gdHorizontal;
    if (colorTo_ != clNone && colorMirror_ != clNone)
        DrawMirrorGradient(canvas, InnerRect(), Color(), colorTo_, colorMirror_, colorMirrorTo_, horizontal);
    else
        DrawFill(canvas, Color(), colorTo_, kSteps, InnerRect(), horizontal);
}

void TCustomKitPanel::PaintFrame(TCanvas& canvas) const
{
    TRect rect = InnerRect();
    if (borderColor_ != clNone && borderWidth_ > 0) {
        if (borderShadow_) {
            rect.Right -= 2;
            rect.Bottom -= 2;
            DrawShadowLine(canvas, rect, 0, BlendColor(borderColor_, clBtnFace, 50));
            DrawShadowLine(canvas, rect, 1, BlendColor(borderColor_, clBtnFace, 20));
        }
        canvas.FrameRect(rect, borderColor_);
    }
    rect = DrawBevel(canvas, rect, bevelOuter_, bevelWidth_);
    if (borderColor_ == clNone)
        rect = canvas.Frame3D(rect, Color(), Color());
    DrawBevel(canvas, rect, bevelInner_, bevelWidth_);
}

TRect TCustomKitPanel::ContentRect() const
{
    TRect rect = InnerRect();
    if (caption_->Visible() && CaptionAtTop())
        rect.Top += caption_->Height() - 2 * bevelWidth_;
    else if (caption_->Visible())
        rect.Left += 2 + caption_->Height() - 2 * bevelWidth_;
    if (borderShadow_) {
        rect.Right -= 2;
        rect.Bottom -= 3;
    }
    return rect;
}

TRect TCustomKitPanel::TextRect()
{
    TRect rect = ContentRect().Inflated(-borderWidth_, -borderWidth_);
    rect.Left += indent_;
    rect.Top += topIndent_;
    (CaptionAtTop() ? rect.Bottom : rect.Right) -= StatusBarRoom();
    if (textVAlign_ != tvaTop) {
        const int textHeight = CheckHtmlText(Font(), text_, rect, HtmlOptions(-1, !ellipsis_)).Height;
        const int spare = std::max(rect.Height() - textHeight, 0);
        rect.Top += textVAlign_ == tvaCenter ? spare / 2 : spare;
    }
    return rect;
}

void TCustomKitPanel::PaintContent(TCanvas& canvas)
{
    const TRect area = ContentRect();
    if (area.IsEmpty())
        return;
    canvas.Painter().save();
    canvas.Painter().setClipRect(area.ToQRect(), Qt::IntersectClip);
    PaintPicture(canvas, area);
    if (!text_.isEmpty()) {
        canvas.Font = Font();
        canvas.Brush = {clNone};
        THtmlOptions options = HtmlOptions(textHoverAnchor_, !ellipsis_);
        options.Mouse = hoverPoint_;
        RenderHtmlText(canvas, text_, TextRect(), options);
    }
    canvas.Painter().restore();
}

void TCustomKitPanel::PaintPicture(TCanvas& canvas, const TRect& area) const
{
    if (background_->Empty())
        return;
    const int right = std::max(area.Left, area.Width() - background_->Width() - borderWidth_);
    const int bottom = std::max(area.Top, InnerRect().Height() - background_->Height() - borderWidth_);
    const auto drawAt = [&](int x, int y) {
        background_->Draw(canvas, Bounds(x, y, background_->Width(), background_->Height()));
    };
    switch (backgroundPosition_) {
    case bpTopLeft: drawAt(area.Left, area.Top); break;
    case bpTopRight: drawAt(right, area.Top); break;
    case bpBottomLeft: drawAt(area.Left, bottom); break;
    case bpBottomRight: drawAt(right, bottom); break;
    case bpCenter: drawAt(right / 2, bottom / 2); break;
    case bpStretched: background_->Draw(canvas, area); break;
    case bpTiled: background_->DrawTiled(canvas, area); break;
    }
}

TCaptionState TCustomKitPanel::CaptionState() const
{
    TRect area = InnerRect();
    if (borderShadow_)
        area = {borderWidth_, borderWidth_, area.Right - 2 - borderWidth_, area.Bottom};
    if (HasBevel())
        area = area.Inflated(-bevelWidth_, -bevelWidth_);
    return {.PanelSize = InnerRect().Size(),
            .Area = area,
            .Thickness = caption_->Height() - 2 * bevelWidth_,
            .BorderShadow = borderShadow_,
            .Collapsed = collaps_,
            .Themed = CaptionIsThemed(),
            .CloseHot = closeHot_,
            .MinMaxHot = minMaxHot_};
}

QImage TCustomKitPanel::BuildShadeBitmap(QSize size) const
{
    return MakeShade(caption_->ShadeType(), size, caption_->Color(), caption_->ShadeLight(),
                     caption_->ShadeGrain());
}

void TCustomKitPanel::PaintCaption(TCanvas& canvas)
{
    const QSize size = ShadeSize(caption_->Position(), caption_->Height(), InnerRect().Size());
    if (IsComputedShade(caption_->ShadeType()) && shadeBitmap_.size() != size)
        shadeBitmap_ = BuildShadeBitmap(size);
    THtmlOptions options = HtmlOptions(captionHoverAnchor_, false);
    options.Mouse = hoverPoint_;
    DrawCaption(canvas, *caption_, CaptionState(), shadeBitmap_, options);
}

void TCustomKitPanel::PaintSizeGrip(TCanvas& canvas) const
{
    const int inset = (HasBevel() ? 2 * bevelWidth_ : 0) + (borderShadow_ ? 4 : 0);
    const int right = InnerRect().Right - inset;
    const int bottom = InnerRect().Bottom - inset;
    canvas.Pen = {clGray, 2};
    for (const auto& [up, left] : {std::pair(11, 11), {6, 7}, {3, 3}})
        canvas.Line(right, bottom - up, right - left, bottom);
    canvas.Pen = {clWhite};
    for (const int length : {12, 8, 4})
        canvas.Line(right, bottom - length, right - length, bottom);
}

} // namespace pelmora::panels
