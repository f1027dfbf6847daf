#pragma once

#include <QPlainTextEdit>

namespace pelmora {

/// A memo's lines joined by CR LF. Unlike `toPlainText`, it keeps no-break spaces.
inline QString MemoText(const QPlainTextEdit& memo)
{
    return memo.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u"\r\n"_qs)
        .replace(QChar::LineSeparator, u"\r\n"_qs);
}

} // namespace pelmora
