#include "kit/panels/html/HtmlText.h"

#include "kit/panels/html/HtmlLayout.h"
#include "kit/panels/pictures/Gradient.h"

#include <algorithm>
#include <map>

namespace pelmora::panels {

namespace {

constexpr int kGradientSteps = 64;
constexpr int kMargin = 2;

/// Places the lines of a text in its rectangle, finds the anchors on them and, given a canvas, draws them.
class THtmlRenderer {
public:
    THtmlRenderer(TCanvas* canvas, const TFont& font, const QString& text, const TRect& rect,
                  const THtmlOptions& options)
        : canvas_(canvas), rect_(rect), options_(options), emptyHeight_(TextHeight(font)),
          layout_(text, font, canvas ? canvas->Brush.Color : clNone, rect.Width(), options)
    {
    }

    THtmlResult Run(bool measureOnly);

private:
    void PlaceLine(const THtmlLine& line, const TRect& band);
    int LineStart(const THtmlLine& line) const;
    void PlaceImage(const THtmlPiece& piece, const TRect& box);
    void PlaceRun(const THtmlPiece& piece, const THtmlLine& line, int left, int lineBottom);
    bool TestHit(const THtmlPiece& piece, const TRect& box);
    void ExtendAnchor(int number, const TRect& box);
    void DrawBackgrounds(const THtmlLine& line, const TRect& band);
    void DrawRun(const THtmlPiece& piece, const TRect& box);
    void DrawErrorMark(const TRect& box);
    void FinishAnchors(THtmlResult& result);

    TCanvas* canvas_;
    const TRect rect_;
    const THtmlOptions& options_;
    const int emptyHeight_;
    THtmlLayout layout_;
    std::map<int, TRect> anchorRects_;
    int hitAnchor_ = 0;
};

THtmlResult THtmlRenderer::Run(bool measureOnly)
{
    THtmlResult result;
    if (layout_.AtEnd()) {
        result.Height = emptyHeight_ + kMargin;
        return result;
    }
    do {
        const THtmlLine line = layout_.NextLine();
        const int height = line.Height + line.SubscriptRoom + line.SuperscriptRoom +
                           std::clamp(options_.LineSpacing, -THtmlLayout::kFarthest, THtmlLayout::kFarthest);
        if (!measureOnly)
            PlaceLine(line, Bounds(rect_.Left, rect_.Top + result.Height, rect_.Width(), height));
        result.Width = std::max(result.Width, line.Width + line.Indent);
        result.Height = std::clamp(result.Height + height, -THtmlLayout::kFarthest, THtmlLayout::kFarthest);
    } while (!layout_.AtEnd() && (measureOnly || result.Height <= rect_.Height()));

    result.Width += kMargin;
    result.Height += kMargin;
    result.PlainText = layout_.PlainText();
    FinishAnchors(result);
    return result;
}

int THtmlRenderer::LineStart(const THtmlLine& line) const
{
    const int spare = std::max(rect_.Width() - line.Width, 0);
    const int shift = line.Alignment == taRightJustify ? spare : line.Alignment == taCenter ? spare / 2 : 0;
    return rect_.Left + shift + line.Indent;
}

void THtmlRenderer::PlaceLine(const THtmlLine& line, const TRect& band)
{
    if (canvas_)
        DrawBackgrounds(line, band);
    const int start = LineStart(line);
    for (const THtmlPiece& piece : line.Pieces) {
        const int left = start + piece.X;
        if (piece.Text.isEmpty())
            PlaceImage(piece, Bounds(left, band.Top, piece.Size.width(), piece.Size.height()));
        else
            PlaceRun(piece, line, left, band.Bottom);
        if (piece.Style.Anchor != 0)
            ExtendAnchor(piece.Style.Anchor, {left, band.Top, left + piece.Size.width(), band.Bottom});
    }
    if (canvas_ && line.Rule)
        canvas_->FillRect(Bounds(band.Left, band.Bottom + 1, band.Width(), 1), clBlack);
}

void THtmlRenderer::PlaceImage(const THtmlPiece& piece, const TRect& box)
{
    const bool hot = TestHit(piece, box) && piece.HotImage;
    if (canvas_)
        (hot ? *piece.HotImage : piece.Image).Draw(*canvas_, box.Left, box.Top);
}

void THtmlRenderer::PlaceRun(const THtmlPiece& piece, const THtmlLine& line, int left, int lineBottom)
{
    const int bottom = lineBottom - line.ImageOffset;
    TRect box{left, bottom - piece.Size.height(), left + piece.Size.width(), bottom};
    if (!options_.WordWrap)
        box.Right = std::min(box.Right, rect_.Right);
    if (box.IsEmpty())
        return;
    TestHit(piece, box);

    int lift = piece.Style.Script == hsSubscript ? 0 : line.SubscriptRoom;
    if (piece.Style.Script == hsSuperscript)
        lift += line.SuperscriptRoom;
    if (canvas_)
        DrawRun(piece, box.Offset(0, -lift));
}

bool THtmlRenderer::TestHit(const THtmlPiece& piece, const TRect& box)
{
    const bool hit = piece.Style.Anchor != 0 && options_.Mouse && box.Contains(*options_.Mouse);
    if (hit)
        hitAnchor_ = piece.Style.Anchor;
    return hit;
}

void THtmlRenderer::ExtendAnchor(int number, const TRect& box)
{
    TRect& rect = anchorRects_.try_emplace(number, box).first->second;
    if (box.Top != rect.Top)
        rect.Left = rect_.Left;
    rect.Right = std::max(rect.Right, box.Right);
    rect.Bottom = box.Bottom;
}

void THtmlRenderer::DrawBackgrounds(const THtmlLine& line, const TRect& band)
{
    for (const THtmlFill& body : line.Bodies) {
        TRect area = rect_;
        if (body.ColorTo == clNone)
            area.Left -= kMargin;
        if (body.Color != clNone)
            DrawFill(*canvas_, body.Color, body.ColorTo, kGradientSteps, area, body.Horizontal);
        if (body.Picture)
            body.Picture->DrawTiled(*canvas_, rect_);
    }
    TRect area = band;
    if (line.Band.ColorTo != clNone)
        area.Bottom += kMargin;
    DrawFill(*canvas_, line.Band.Color, line.Band.ColorTo, kGradientSteps, area, true);
}

void THtmlRenderer::DrawRun(const THtmlPiece& piece, const TRect& box)
{
    const THtmlStyle& style = piece.Style;
    const QString text = box.Width() < piece.Size.width()
                             ? EllipsisText(style.Font, piece.Text, box.Width(), layout_.TextFlags())
                             : piece.Text;
    const auto draw = [&](TColor color, int offset) {
        QPainter& painter = canvas_->Painter();
        painter.save();
        painter.translate(QPointF(box.TopLeft()) + QPointF(offset, offset));
        painter.rotate(-style.Degrees);
        canvas_->Font = style.Font.WithColor(color);
        canvas_->DrawText({0, 0, box.Width(), box.Height()}, text, layout_.TextFlags());
        painter.restore();
    };
    if (style.Degrees == 0)
        canvas_->FillRect(box, style.Background);
    if (style.Shadow)
        draw(options_.ShadowColor, options_.ShadowOffset);
    draw(style.Font.Color, 0);
    if (style.Error)
        DrawErrorMark(box);
}

void THtmlRenderer::DrawErrorMark(const TRect& box)
{
    // The wave depends on x alone, so that those of neighbouring runs meet.
    QPolygon wave;
    for (int x = std::max(box.Left, rect_.Left) & ~1; x <= std::min(box.Right, rect_.Right); x += 2)
        wave << QPoint(x, box.Bottom + ((x & 2) != 0 ? 1 : -1));
    const TPen pen = std::exchange(canvas_->Pen, {clRed});
    canvas_->Polyline(wave);
    canvas_->Pen = pen;
}

void THtmlRenderer::FinishAnchors(THtmlResult& result)
{
    const QStringList& hrefs = layout_.Hrefs();
    result.AnchorCount = static_cast<int>(hrefs.size());
    if (hitAnchor_ != 0)
        result.Hit = THtmlAnchor{hrefs[hitAnchor_ - 1], hitAnchor_, anchorRects_[hitAnchor_]};
    if (options_.FocusAnchor < 0 || options_.FocusAnchor >= result.AnchorCount)
        return;
    result.FocusHref = hrefs[options_.FocusAnchor];
    if (const auto focus = anchorRects_.find(options_.FocusAnchor + 1);
        canvas_ && focus != anchorRects_.end())
        canvas_->DrawFocusRect(focus->second.Inflated(1, 0));
}

} // namespace

THtmlResult RenderHtmlText(TCanvas& canvas, const QString& text, const TRect& rect,
                           const THtmlOptions& options)
{
    const TFont font = canvas.Font;
    THtmlResult result = THtmlRenderer(&canvas, font, text, rect, options).Run(false);
    canvas.Font = font;
    return result;
}

THtmlResult CheckHtmlText(const TFont& font, const QString& text, const TRect& rect,
                          const THtmlOptions& options)
{
    return THtmlRenderer(nullptr, font, text, rect, options).Run(false);
}

THtmlResult MeasureHtmlText(const TFont& font, const QString& text, const TRect& rect,
                            const THtmlOptions& options)
{
    return THtmlRenderer(nullptr, font, text, rect, options).Run(true);
}

} // namespace pelmora::panels
