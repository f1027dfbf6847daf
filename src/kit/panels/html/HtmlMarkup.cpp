#include "kit/panels/html/HtmlMarkup.h"

#include <algorithm>

namespace pelmora::panels {

namespace {

using TEntity = std::pair<QStringView, QStringView>;

constexpr TEntity kTextEntities[] = {
    {u"&amp;", u"&&"}, {u"&quot;", u"\""}, {u"&sect;", u"§"},  {u"&permil;", u"‰"}, {u"&reg;", u"®"},
    {u"&copy;", u"©"}, {u"&para;", u"¶"},  {u"&trade;", u"™"}, {u"&euro;", u"€"},
};

constexpr TEntity kRunEntities[] = {{u"&nbsp;", u" "}, {u"&lt;", u"<"}, {u"&gt;", u">"}};

// Each follows "cl".
constexpr std::pair<QStringView, TColor> kColorNames[] = {
    {u"red", clRed},
    {u"black", clBlack},
    {u"blue", clBlue},
    {u"green", clGreen},
    {u"aqua", clAqua},
    {u"yellow", clYellow},
    {u"fuchsia", clFuchsia},
    {u"white", clWhite},
    {u"lime", clLime},
    {u"silver", clSilver},
    {u"gray", clGray},
    {u"olive", clOlive},
    {u"navy", clNavy},
    {u"purple", clPurple},
    {u"teal", clTeal},
    {u"maroon", clMaroon},
    {u"background", clBackground},
    {u"activecaption", clActiveCaption},
    {u"inactivecaption", clInactiveCaption},
    {u"menu", clMenu},
    {u"window", clWindow},
    {u"windowframe", clWindowFrame},
    {u"menutext", clMenuText},
    {u"windowtext", clWindowText},
    {u"captiontext", clCaptionText},
    {u"activeborder", clActiveBorder},
    {u"inactiveborder", clInactiveBorder},
    {u"appworkspace", clAppWorkSpace},
    {u"highlight", clHighlight},
    {u"highlighttext", clHighlightText},
    {u"btnface", clBtnFace},
    {u"btnshadow", clBtnShadow},
    {u"graytext", clGrayText},
    {u"btntext", clBtnText},
    {u"inactivecaptiontext", clInactiveCaptionText},
    {u"btnhighlight", clBtnHighlight},
    {u"3ddkshadow", cl3DDkShadow},
    {u"3dlight", cl3DLight},
    {u"infotext", clInfoText},
    {u"infobk", clInfoBk},
};

// ">" stands for the end of the tag.
constexpr std::pair<QStringView, THtmlTagKind> kTagStarts[] = {
    {u"A", htAnchor},     {u"B>", htBold},   {u"BL", htBlink},      {u"BO", htBody},
    {u"BR", htBreak},     {u"E", htError},   {u"F", htFont},        {u"HI", htHighlight},
    {u"HR", htRule},      {u"I>", htItalic}, {u"IM", htImage},      {u"IN", htIndent},
    {u"L", htListItem},   {u"O", htOffset},  {u"P", htParagraph},   {u"R", htRotate},
    {u"S>", htStrikeOut}, {u"SH", htShadow}, {u"SUB", htSubscript}, {u"SUP", htSuperscript},
    {u"U>", htUnderline}, {u"UL", htList},   {u"Z", htHidden},
};

bool EqualText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void Replace(QString& text, const TEntity& entity)
{
    const auto [name, value] = entity;
    text.replace(name.data(), name.size(), value.data(), value.size(), Qt::CaseInsensitive);
}

/// The quoted text at the start; a quote that is never closed runs to the end.
QStringView Quoted(QStringView text)
{
    if (!text.startsWith(u'"'))
        return {};
    const qsizetype end = text.indexOf(u'"', 1);
    return end < 0 ? text.sliced(1) : text.sliced(1, end - 1);
}

} // namespace

QString PrepareMarkup(QString text)
{
    // Every replacement shortens the text, and may complete another entity.
    for (qsizetype before = -1; std::exchange(before, text.size()) != text.size();)
        for (const TEntity& entity : kTextEntities)
            Replace(text, entity);

    // A colour in angle brackets is no tag.
    if (const qsizetype open = text.indexOf(u"<#"); open >= 0) {
        if (const qsizetype close = text.indexOf(u'>', open); close >= 0)
            text.remove(close, 1);
        text.remove(open, 1);
    }
    return text.replace(u'\r', u"<BR>"_qs).remove(u'\n');
}

QString DecodeRun(QString run)
{
    for (const TEntity& entity : kRunEntities)
        Replace(run, entity);
    return run;
}

TColor ParseHtmlColor(QStringView value)
{
    if (value.startsWith(u'#')) {
        const auto channel = [&](int index) { return value.mid(1 + 2 * index, 2).toInt(nullptr, 16); };
        return Rgb(channel(0), channel(1), channel(2));
    }
    if (value.startsWith(u"cl", Qt::CaseInsensitive))
        for (const auto& [name, color] : kColorNames)
            if (EqualText(value.sliced(2), name))
                return color;
    return clBlack;
}

THtmlTag::THtmlTag(QStringView text) : text_(text), closing_(text.startsWith(u'/'))
{
    const QString start = text.mid(closing_ ? 1 : 0, 3).toString() + u'>';
    for (const auto& [letters, kind] : kTagStarts)
        if (start.startsWith(letters, Qt::CaseInsensitive))
            kind_ = kind;
}

std::optional<QStringView> THtmlTag::Value(QStringView name) const
{
    const auto skip = [](QStringView text, auto matches) {
        return QStringView(std::find_if_not(text.begin(), text.end(), matches), text.end());
    };
    const auto isLetter = [](QChar c) { return c.isLetter(); };
    // Whole words outside quotes, so that COLOR is not found in BGCOLOR or in a file's name.
    for (QStringView rest = skip(text_, isLetter); !rest.isEmpty();) {
        if (rest.startsWith(u'"')) {
            rest = rest.mid(Quoted(rest).size() + 2);
            continue;
        }
        const QStringView after = skip(rest, isLetter);
        if (EqualText(rest.chopped(after.size()), name))
            return Quoted(skip(after, [](QChar c) { return c == u'=' || c.isSpace(); }));
        rest = after.size() < rest.size() ? after : rest.sliced(1);
    }
    return std::nullopt;
}

QStringView THtmlTag::FirstValue() const
{
    const qsizetype quote = text_.indexOf(u'"');
    return quote < 0 ? QStringView() : Quoted(text_.sliced(quote));
}

bool THtmlTag::HasValue(QStringView name, QStringView value) const
{
    return EqualText(Value(name).value_or(u""), value);
}

std::optional<int> THtmlTag::Number(QStringView name) const
{
    constexpr int kLimit = 32767;
    const auto value = Value(name);
    return value ? std::optional(std::clamp(value->toInt(), -kLimit, kLimit)) : std::nullopt;
}

std::optional<TColor> THtmlTag::Color(QStringView name) const
{
    const auto value = Value(name);
    return value && !value->isEmpty() ? std::optional(ParseHtmlColor(*value)) : std::nullopt;
}

} // namespace pelmora::panels
