// Lays out, measures, hit-tests and draws arbitrary text as an HTML caption. The first byte picks the
// options and the second the width; the rest is the text in UTF-8. No markup may be an error.
#include "QtApplication.h"
#include "Scratch.h"

#include "kit/panels/html/HtmlLayout.h"
#include "kit/panels/html/HtmlText.h"

#include <QBuffer>
#include <tuple>

using namespace pelmora;
using namespace pelmora::fuzz;
using namespace pelmora::panels;

namespace {

QImage Solid(QSize size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

struct Sources {
    TImageList Images;
    TPictureContainer Pictures;

    Sources()
    {
        Images.Add(Solid({16, 16}, Qt::green));
        TPictureItem& item = Pictures.Items()->Add();
        item.Name = u"red"_qs;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        Solid({30, 20}, Qt::red).save(&buffer, "bmp");
        item.Picture()->LoadFromBytes(bytes);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Sources& sources = *new Sources;
    if (size < 2)
        return 0;
    const unsigned flags = data[0];
    const int width = 1 + data[1];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    THtmlOptions options;
    options.Images = &sources.Images;
    options.PictureContainer = &sources.Pictures;
    options.WordWrap = flags & 1;
    options.HoverStyle = flags & 2;
    options.Selected = flags & 4;
    options.BlinkOn = flags & 8;
    options.Mouse = QPoint(static_cast<int>(flags) % 40, static_cast<int>(flags) / 8);
    options.FocusAnchor = static_cast<int>(flags >> 4) - 1;
    options.HoverAnchor = static_cast<int>(flags >> 5);
    options.Scale = flags & 16 ? 2 : 1;

    TFont font;
    const TRect rect{2, 2, 2 + width, 2 + width / 2};
    for (THtmlLayout layout(text, font, clWhite, width, options); !layout.AtEnd();)
        layout.NextLine();
    MeasureHtmlText(font, text, rect, options);
    const THtmlResult checked = CheckHtmlText(font, text, rect, options);

    QImage image = Solid({width + 4, width / 2 + 4}, Qt::white);
    TCanvas canvas(image);
    canvas.Font = font;
    const THtmlResult drawn = RenderHtmlText(canvas, text, rect, options);
    // Hit-testing without drawing must find what drawing finds.
    Expect(
        std::tie(checked.Width, checked.Height, checked.AnchorCount, checked.PlainText, checked.FocusHref) ==
            std::tie(drawn.Width, drawn.Height, drawn.AnchorCount, drawn.PlainText, drawn.FocusHref),
        "checking and drawing measure differently");
    Expect(checked.Hit.has_value() == drawn.Hit.has_value() &&
               (!checked.Hit ||
                (checked.Hit->Number == drawn.Hit->Number && checked.Hit->Href == drawn.Hit->Href)),
           "checking and drawing hit different anchors");
    return 0;
}
