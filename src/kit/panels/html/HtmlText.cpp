#include "kit/panels/html/HtmlText.h"

namespace pelmora::panels {

THtmlResult RenderHtmlText(TCanvas& canvas, const QString& text, const TRect& rect,
                           const THtmlOptions& options)
{
    canvas.DrawText(rect, text, options.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    return CheckHtmlText(canvas.Font, text, rect, options);
}

THtmlResult CheckHtmlText(const TFont& font, const QString& text, const TRect& rect,
                          const THtmlOptions& options)
{
    return MeasureHtmlText(font, text, rect, options);
}

THtmlResult MeasureHtmlText(const TFont& font, const QString& text, const TRect& rect, const THtmlOptions&)
{
    const QSize size = MeasureText(font, text, Qt::TextWordWrap, rect.Width());
    THtmlResult result;
    result.Width = size.width();
    result.Height = size.height();
    return result;
}

} // namespace pelmora::panels
