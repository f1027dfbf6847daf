#include "kit/panels/StatusBarPainter.h"

#include "kit/panels/pictures/Gradient.h"

namespace pelmora::panels {

namespace {

constexpr int kGradientSteps = 40;

void DrawLyingContent(TCanvas& canvas, const TPanelStatusBar& bar, TRect rect, const THtmlOptions& html)
{
    if (html.Images && bar.ImageIndex() >= 0) {
        html.Images->Draw(canvas, rect.Left + 1, rect.Top + 2, bar.ImageIndex());
        rect.Left += html.Images->Width() + 2;
    }
    rect.Left += 2;
    canvas.Brush = {clNone};
    RenderHtmlText(canvas, bar.Text(), rect, html);
}

void DrawStandingContent(TCanvas& canvas, const TPanelStatusBar& bar, TRect rect, bool showsGrip,
                         const TImageList* images)
{
    if (images && bar.ImageIndex() >= 0) {
        images->Draw(canvas, rect.Left + 2, rect.Bottom - images->Height() - (showsGrip ? 12 : 1),
                     bar.ImageIndex());
        rect.Bottom -= images->Height() + 2;
    }
    canvas.TextOut(rect.Left + 2, rect.Bottom - (showsGrip ? 16 : 2), bar.Text(), 90);
}

/// Grey up the left side and along the top, white along the bottom and up the right side.
void DrawSunkenBevel(TCanvas& canvas, QPoint bottomLeft, QPoint topRight, int topEnd)
{
    canvas.Pen = {clGray};
    canvas.Polyline({bottomLeft, {bottomLeft.x(), topRight.y()}, {topEnd, topRight.y()}});
    canvas.Pen = {clWhite};
    canvas.Polyline({bottomLeft, {topRight.x(), bottomLeft.y()}, topRight});
}

} // namespace

void DrawStatusBar(TCanvas& canvas, const TPanelStatusBar& bar, const TRect& client, TCaptionPosition caption,
                   bool showsGrip, const THtmlOptions& html)
{
    const bool lying = caption == cpTop;
    TRect rect = client.Inflated(-1, -1);
    if (lying)
        rect.Top = rect.Bottom - bar.Height();
    else
        rect.Left = rect.Right - bar.Height();

    if (bar.Color() != clNone)
        DrawFill(canvas, bar.Color(), bar.ColorTo(), kGradientSteps, rect,
                 bar.GradientDirection() == gdHorizontal);
    canvas.Font = bar.Font();
    if (lying)
        DrawLyingContent(canvas, bar, rect, html);
    else
        DrawStandingContent(canvas, bar, rect, showsGrip, html.Images);

    const int left = lying ? client.Left : rect.Left;
    if (bar.BorderStyle() == bsSingle)
        canvas.FrameRect({left, rect.Top, client.Right, client.Bottom}, bar.BorderColor());
    if (bar.BevelInner())
        DrawSunkenBevel(canvas, {left, lying ? rect.Bottom - 1 : client.Bottom}, {rect.Right - 1, rect.Top},
                        lying ? rect.Right : rect.Right - 1);
}

} // namespace pelmora::panels
