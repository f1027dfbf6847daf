#pragma once

#include <QPlainTextEdit>

#include <algorithm>

namespace pelmora {

/// A memo's lines joined by CR LF. Unlike `toPlainText`, it keeps no-break spaces.
inline QString MemoText(const QPlainTextEdit& memo)
{
    return memo.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u"\r\n"_qs)
        .replace(QChar::LineSeparator, u"\r\n"_qs);
}

/// Fills a memo, and wraps its lines only when none is long: Qt's time to wrap a line grows with the square
/// of its length, about a second for 100,000 characters. Neither the old text nor the new one is ever laid
/// out wrapped when it has such a line.
inline void FillMemo(QPlainTextEdit& memo, const QString& text)
{
    constexpr qsizetype kLongestWrappedLine = 10'000;
    qsizetype longest = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    const auto mode = longest > kLongestWrappedLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
    if (mode != memo.lineWrapMode()) {
        // Wrapping comes on only when the memo is empty: the text it leaves may hold the long line.
        memo.clear();
        memo.setLineWrapMode(mode);
    }
    memo.setPlainText(text);
}

} // namespace pelmora
