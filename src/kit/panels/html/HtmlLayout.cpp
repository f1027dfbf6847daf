#include "kit/panels/html/HtmlLayout.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace pelmora::panels {

namespace {

constexpr int kListIndent = 12;
constexpr int kRunFlags =
    Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces | Qt::TextDontClip;

/// The sizes 1 to 5 are steps; any other is in points.
int PointsOf(int size)
{
    return size >= 1 && size <= 5 ? 6 + 2 * size : size;
}

} // namespace

THtmlLayout::THtmlLayout(const QString& markup, const TFont& font, TColor paper, int width,
                         const THtmlOptions& options)
    : options_(options), text_(PrepareMarkup(markup)), entryFont_(font), paper_(paper), width_(width),
      // An "&" between spaces shows that the text knows nothing of hot keys.
      textFlags_(markup.contains(u" & ") ? kRunFlags : kRunFlags | Qt::TextShowMnemonic), style_{font}
{
}

THtmlLine THtmlLayout::NextLine()
{
    cursor_ = {.X = offset_, .TextHeight = TextHeight(style_.Font)};
    line_ = {};
    line_.Band = band_;
    for (TStep step = stepOn; step == stepOn && !AtEnd();)
        step = text_[position_] == u'<' ? TakeTag() : TakeRun();

    line_.Alignment = alignment_;
    line_.Indent = indent_;
    line_.Width = std::max(line_.Width, cursor_.X - cursor_.TrailingSpace);
    line_.Height = std::max(line_.Height, cursor_.TextHeight);
    line_.ImageOffset = static_cast<int>((line_.Height - cursor_.TextHeight) * cursor_.Raise);
    return std::move(line_);
}

void THtmlLayout::MoveTo(int x)
{
    if (x < cursor_.X)
        line_.Width = std::max(line_.Width, cursor_.X - cursor_.TrailingSpace);
    cursor_.X = std::clamp(x, -kFarthest, kFarthest);
    cursor_.TrailingSpace = 0;
}

/// Moving a piece helps only when the line holds something else and the piece fits on an empty one.
bool THtmlLayout::BelongsOnNextLine(int width) const
{
    const int room = width_ - indent_;
    return cursor_.HasContent && cursor_.X + width > room && width <= room;
}

THtmlLayout::TStep THtmlLayout::TakeRun()
{
    qsizetype end = position_;
    bool endsInSpace = false;
    while (end < text_.size() && text_[end] != u'<' && !(endsInSpace && options_.WordWrap))
        endsInSpace = text_[end++] == u' ';
    const QString run = DecodeRun(text_.sliced(position_, end - position_));

    if (!hidden_) {
        const qreal width = std::clamp<qreal>(
            QFontMetricsF(style_.Font.ToQFont()).size(textFlags_, run).width(), 0, kFarthest);
        if (options_.WordWrap && !cursor_.InWord && BelongsOnNextLine(qCeil(width)))
            return stepEndLineBefore;
        AddRun(run, width);
        cursor_.TrailingSpace = endsInSpace ? TextWidth(style_.Font, u" "_qs) : 0;
        cursor_.HasContent = true;
        cursor_.InWord = !endsInSpace;
    }
    plainText_ += run;
    position_ = end;
    return stepOn;
}

/// Words with no tag between them share a piece, so that rounding leaves no gaps in their spacing and
/// underline.
void THtmlLayout::AddRun(const QString& run, qreal width)
{
    const int height = TextHeight(style_.Font);
    if (!cursor_.OpenWidth || run.contains(u'\t')) {
        line_.Pieces.push_back({.Style = style_, .X = cursor_.X, .Size = {0, height}});
        cursor_.OpenWidth = 0;
    }
    THtmlPiece& piece = line_.Pieces.back();
    cursor_.OpenWidth = std::min<qreal>(*cursor_.OpenWidth + width, kFarthest);
    piece.Text += run;
    piece.Size.setWidth(qCeil(*cursor_.OpenWidth));
    MoveTo(piece.X + piece.Size.width());

    cursor_.TextHeight = std::max(cursor_.TextHeight, height);
    if (style_.Script != hsNormal) {
        int& room = style_.Script == hsSubscript ? line_.SubscriptRoom : line_.SuperscriptRoom;
        room = std::max(room, height / 4);
    }
}

THtmlLayout::TStep THtmlLayout::TakeTag()
{
    cursor_.OpenWidth.reset();
    const qsizetype end = text_.indexOf(u'>', position_);
    if (end < 0) {
        position_ = text_.size();
        return stepEndLineAfter;
    }
    const THtmlTag tag(QStringView(text_).sliced(position_ + 1, end - position_ - 1));
    const TStep step = tag.Closing() ? Close(tag.Kind()) : Open(tag);
    if (step != stepEndLineBefore)
        position_ = end + 1;
    return step;
}

THtmlLayout::TStep THtmlLayout::Open(const THtmlTag& tag)
{
    switch (tag.Kind()) {
    case htAnchor: OpenAnchor(tag); break;
    case htBody: OpenBody(tag); break;
    case htFont: OpenFont(tag); break;
    case htParagraph: OpenParagraph(tag); break;
    case htImage: return AddImage(tag);
    case htListItem: return AddListItem();
    case htBlink:
        if (!options_.BlinkOn)
            style_.Font.Color = paper_;
        break;
    case htBreak: plainText_ += u'\r'; return stepEndLineAfter;
    case htHighlight:
        SaveColors(highlightColors_);
        style_.Font.Color = clHighlightText;
        style_.Background = clHighlight;
        break;
    case htRule: line_.Rule = true; return stepEndLineAfter;
    case htIndent:
        if (const int x = tag.Number(u"x").value_or(0) - indent_; x > cursor_.X)
            MoveTo(x);
        break;
    case htOffset:
        offset_ = tag.Number(u"x").value_or(0);
        MoveTo(offset_);
        break;
    case htRotate: style_.Degrees = tag.Number(u"a").value_or(0); break;
    case htList: ++listLevel_; return stepEndLineAfter;
    default: Switch(tag.Kind(), true);
    }
    return stepOn;
}

THtmlLayout::TStep THtmlLayout::Close(THtmlTagKind kind)
{
    switch (kind) {
    case htAnchor:
        if (std::exchange(style_.Anchor, 0) != 0) {
            Switch(htUnderline, false);
            RestoreColors(anchorColors_);
        }
        break;
    case htBlink: style_.Font.Color = entryFont_.Color; break;
    case htFont:
        style_.Font.Name = entryFont_.Name;
        style_.Font.Height = entryFont_.Height;
        RestoreColors(fontColors_);
        break;
    case htHighlight: RestoreColors(highlightColors_); break;
    case htListItem: return stepEndLineAfter;
    case htOffset: offset_ = 0; break;
    case htParagraph: band_ = {}; return stepEndLineAfter;
    case htRotate: style_.Degrees = 0; break;
    case htList:
        if (listLevel_ > 0)
            --listLevel_;
        else
            Switch(htUnderline, false);
        break;
    default: Switch(kind, false);
    }
    return stepOn;
}

void THtmlLayout::Switch(THtmlTagKind kind, bool on)
{
    switch (kind) {
    case htBold: style_.Font.Style.setFlag(fsBold, on); break;
    case htItalic: style_.Font.Style.setFlag(fsItalic, on); break;
    case htStrikeOut: style_.Font.Style.setFlag(fsStrikeOut, on); break;
    case htUnderline: style_.Font.Style.setFlag(fsUnderline, on); break;
    case htSubscript: style_.Script = on ? hsSubscript : hsNormal; break;
    case htSuperscript: style_.Script = on ? hsSuperscript : hsNormal; break;
    case htError: style_.Error = on; break;
    case htShadow: style_.Shadow = on; break;
    case htHidden: hidden_ = on; break;
    default: break;
    }
}

void THtmlLayout::SaveColors(TColorStack& stack)
{
    stack.emplace_back(style_.Font.Color, style_.Background);
}

void THtmlLayout::RestoreColors(TColorStack& stack)
{
    if (stack.empty())
        return;
    std::tie(style_.Font.Color, style_.Background) = stack.back();
    stack.pop_back();
}

void THtmlLayout::OpenAnchor(const THtmlTag& tag)
{
    Close(htAnchor);
    SaveColors(anchorColors_);
    hrefs_.append(tag.FirstValue().toString());
    style_.Anchor = static_cast<int>(hrefs_.size());

    const bool hovered = style_.Anchor == options_.HoverAnchor;
    const bool hasHoverFont = options_.HoverFontColor != clNone;
    if (hovered || !options_.HoverStyle) {
        Switch(htUnderline, true);
        if (options_.HoverColor != clNone)
            style_.Background = options_.HoverColor;
        if (hasHoverFont)
            style_.Font.Color = options_.HoverFontColor;
    }
    if (!options_.Selected && !(hovered && hasHoverFont))
        style_.Font.Color = options_.URLColor;
}

void THtmlLayout::OpenBody(const THtmlTag& tag)
{
    if (options_.Selected)
        return;
    const auto picture = tag.Value(u"background");
    line_.Bodies.push_back({.Color = tag.Color(u"bgcolor").value_or(clNone),
                            .ColorTo = tag.Color(u"bgcolorto").value_or(clNone),
                            .Horizontal = !tag.Value(u"dir") || tag.HasValue(u"dir", u"h"),
                            .Picture = picture ? FindHtmlPicture(picture->toString(), options_) : nullptr});
}

void THtmlLayout::OpenFont(const THtmlTag& tag)
{
    SaveColors(fontColors_);
    if (const auto face = tag.Value(u"face"); face && !face->isEmpty())
        style_.Font.Name = face->toString();
    if (const auto size = tag.Number(u"size"))
        style_.Font.SetSize(PointsOf(*size));
    if (options_.Selected)
        return;
    style_.Font.Color = tag.Color(u"color").value_or(style_.Font.Color);
    style_.Background = tag.Color(u"bgcolor").value_or(style_.Background);
}

void THtmlLayout::OpenParagraph(const THtmlTag& tag)
{
    constexpr std::pair<QStringView, TAlignment> kAlignments[] = {
        {u"left", taLeftJustify}, {u"right", taRightJustify}, {u"center", taCenter}};
    for (const auto& [name, alignment] : kAlignments)
        if (tag.HasValue(u"align", name))
            alignment_ = alignment;
    indent_ = tag.Number(u"indent").value_or(indent_);
    if (const auto color = tag.Color(u"bgcolor"))
        line_.Band = band_ = {.Color = *color, .ColorTo = tag.Color(u"bgcolorto").value_or(clNone)};
}

THtmlLayout::TStep THtmlLayout::AddImage(const THtmlTag& tag)
{
    if (hidden_)
        return stepOn;
    const QSize wanted(tag.Number(u"width").value_or(0), tag.Number(u"height").value_or(0));
    const THtmlImage image(tag.Value(u"src").value_or(u"").toString(), wanted, options_);
    if (image.Size().isEmpty())
        return stepOn;
    if (BelongsOnNextLine(image.Size().width()))
        return stepEndLineBefore;

    THtmlPiece piece{.Style = style_, .X = cursor_.X, .Size = image.Size(), .Image = image};
    if (const auto hot = tag.Value(u"alt"); hot && !hot->isEmpty() && style_.Anchor != 0)
        piece.HotImage.emplace(hot->toString(), wanted, options_);
    line_.Pieces.push_back(piece);
    if (!tag.Value(u"wrap"))
        line_.Height = std::max(line_.Height, image.Size().height());
    if (tag.HasValue(u"align", u"top"))
        cursor_.Raise = 1;
    else if (tag.HasValue(u"align", u"middle"))
        cursor_.Raise = 0.5;
    MoveTo(cursor_.X + image.Size().width());
    cursor_.HasContent = true;
    cursor_.InWord = false;
    return stepOn;
}

THtmlLayout::TStep THtmlLayout::AddListItem()
{
    if (std::exchange(cursor_.HasItem, true))
        return stepEndLineBefore;
    MoveTo(cursor_.X + kListIndent * (listLevel_ - 1));
    if (!hidden_)
        line_.Pieces.push_back({.Style = {.Font = style_.Font},
                                .X = cursor_.X,
                                .Size = {kListIndent, TextHeight(style_.Font)},
                                .Text = listLevel_ % 2 == 1 ? u"•"_qs : u"o"_qs});
    MoveTo(cursor_.X + kListIndent);
    return stepOn;
}

} // namespace pelmora::panels
