#include "kit/panels/html/HtmlText.h"

#include "kit/panels/Samples.h"
#include "kit/panels/html/HtmlLayout.h"

namespace pelmora::panels {
namespace {

using namespace test;
using testing::ElementsAre;

class HtmlText : public testing::Test {
protected:
    HtmlText()
    {
        for (const auto& [name, color] : {std::pair("red", clRed), {"blue", clBlue}}) {
            TPictureItem& item = pictures.Items()->Add();
            item.Name = QString::fromUtf8(name);
            item.Picture()->LoadFromBytes(FileBytes(SolidImage({30, 40}, color)));
        }
        images.Add(SolidImage({16, 16}, clLime));
    }

    QImage Draw(const char* text)
    {
        QImage image = SolidImage({220, 120}, clWhite);
        TCanvas canvas(image);
        canvas.Font = font;
        result = RenderHtmlText(canvas, QString::fromUtf8(text), rect, options);
        EXPECT_EQ(canvas.Font, font);
        return image.copy();
    }

    TRect Ink(const char* text)
    {
        return BoundsOf(Draw(text), [](TColor pixel) { return pixel != clWhite; });
    }

    THtmlResult Measure(const char* text)
    {
        return MeasureHtmlText(font, QString::fromUtf8(text), rect, options);
    }
    int WidthOf(const char* text) { return Measure(text).Width - 2; }

    std::vector<THtmlLine> Lines(const char* text)
    {
        std::vector<THtmlLine> lines;
        for (THtmlLayout layout(QString::fromUtf8(text), font, clWhite, rect.Width(), options);
             !layout.AtEnd();)
            lines.push_back(layout.NextLine());
        return lines;
    }

    std::vector<std::string> LineTexts(const char* text)
    {
        std::vector<std::string> texts;
        for (const THtmlLine& line : Lines(text)) {
            texts.emplace_back();
            for (const THtmlPiece& piece : line.Pieces)
                texts.back() += piece.Text.isEmpty() ? "[]" : piece.Text.toStdString();
        }
        return texts;
    }

    THtmlStyle LastStyle(const char* text) { return Lines(text).back().Pieces.back().Style; }

    const TFont font;
    const int line = TextHeight(font);
    TRect rect{10, 10, 210, 110};
    TImageList images;
    TPictureContainer pictures;
    THTMLPictureCache cache;
    THtmlOptions options{.Images = &images, .PictureCache = &cache, .PictureContainer = &pictures};
    THtmlResult result;
};

TEST_F(HtmlText, MeasuresTheWidestLineAndAllLines)
{
    EXPECT_EQ(QSize(Measure("").Width, Measure("").Height), QSize(0, line + 2));
    EXPECT_NEAR(WidthOf("a<br>widest <br>b"), TextWidth(font, u"widest"_qs), 1);
    EXPECT_EQ(WidthOf("a<z>hidden<img src=\"red\"></z>"), WidthOf("a"));
    EXPECT_EQ(Measure("a<sub>1</sub><sup>2</sup>").Height, line + line / 4 * 2 + 2);
    options.LineSpacing = 3;
    EXPECT_EQ(Measure("a\r\nb<hr>c").Height, 3 * (line + 3) + 2);
}

TEST_F(HtmlText, OnlyMeasuringGoesOnBelowTheRectangle)
{
    rect.Bottom = rect.Top + line + 1;
    EXPECT_EQ(Measure("a\rb\rc\rd").Height, 4 * line + 2);
    EXPECT_EQ(CheckHtmlText(font, u"a\rb\rc\rd"_qs, rect, options).Height, 2 * line + 2);
}

TEST_F(HtmlText, YieldsThePlainTextOfAnyMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A&lt;B&GT;<b>c</b>&nbsp;", "A<B>c "},
        {"&AMP;&quot;&sect;&permil;&reg;&copy;&para;&trade;&euro;", "&&\"§‰®©¶™€"},
        {"one\r\ntwo<BR>three", "one\rtwo\rthree"},
        {"<#FF0000> <#00FF00>", "#FF0000 "},
        {"a<table>b</table><>c", "abc"},
        {"a<b c", "a"},
        {"<", ""},
        {"</font></a></hi></ul></p><img><font size=><a>x", "x"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(Measure(markup).PlainText.toStdString(), plain) << markup;
    EXPECT_EQ(Draw("a&amp;b"), Draw("a&&b"));
    EXPECT_EQ(WidthOf("a&b"), WidthOf("ab"));
    EXPECT_GT(WidthOf("a & b"), WidthOf("a  b"));
}

TEST_F(HtmlText, MarkupBrokenAnywhereStillLaysOut)
{
    const QString sample =
        u"<body background=\"red\" bgcolor=\"clRed\"><p align=\"center\" bgcolor=\"#FF00\" "
        "bgcolorto=\"clBlue\"><font face=\"Serif\" size=\"3\" color=\"#12\">&amp;&lt;x&gt;&euro;</font>"
        "<a href=\"h\"><img src=\"red\" alt=\"blue\" align=\"middle\"></a><ul><li><sub>1</sub><sup>2</sup>"
        "<e>e</e><shad>s</shad><r a=\"45\">r</r><z>z</z><ind x=\"300\"><of x=\"-5\">o</of><img src=\"idx:9\">"
        "<img src=\"ssys:3\"><img src=\"http://h/\" width=\"99999999\"><hr><blink>b</blink></ul></p>"_qs;
    options.Mouse = QPoint(20, 20);
    QImage image = SolidImage({220, 120}, clWhite);
    TCanvas canvas(image);
    canvas.Font = font;
    const auto layOut = [&](const QString& markup) {
        RenderHtmlText(canvas, markup, rect, options);
        EXPECT_EQ(canvas.Font, font);
        EXPECT_GE(CheckHtmlText(font, markup, rect, options).Height, 2);
        EXPECT_GE(MeasureHtmlText(font, markup, rect, options).Height, line + 2) << markup.toStdString();
    };
    for (qsizetype i = 0; i < sample.size(); ++i) {
        layOut(sample.first(i));
        for (const QChar c : u"<\"")
            layOut(QString(sample).replace(i, 1, c));
    }
}

TEST_F(HtmlText, WrapsBetweenWordsOnly)
{
    rect.Right = rect.Left + WidthOf("aaa aaa aa");
    EXPECT_THAT(LineTexts("aaa aaa aaa aaa"), ElementsAre("aaa aaa ", "aaa aaa"));
    EXPECT_THAT(LineTexts("aaa aaa a<b>aa</b>"), ElementsAre("aaa aaa aaa"));
    EXPECT_THAT(LineTexts("a aaaaaaaaaaaaaaa a"), ElementsAre("a aaaaaaaaaaaaaaa ", "a"));
    EXPECT_THAT(LineTexts("aaa aaa<img src=\"red\">"), ElementsAre("aaa aaa", "[]"));

    options.WordWrap = false;
    EXPECT_THAT(LineTexts("aaa aaa aaa aaa"), ElementsAre("aaa aaa aaa aaa"));
    EXPECT_THAT(Ink("aaa aaa aaa <b>aaa</b>").Right,
                testing::AllOf(testing::Gt(rect.Left), testing::Le(rect.Right)));
}

TEST_F(HtmlText, TagsSetTheFontAndTheirEndsRestoreIt)
{
    const auto styled = [&](TFontStyles style) { return TFont{.Style = style}; };
    const std::pair<const char*, TFont> cases[] = {
        {"<b><I>x", styled(fsBold | fsItalic)},
        {"<u><s>x", styled(fsUnderline | fsStrikeOut)},
        {"<b><i><u><s></b></i></ul></s>x", font},
        {"<font face=\"Serif\" size=\"5\" color=\"CLRed\">x", MakeFont(u"Serif"_qs, 16, {}, clRed)},
        {"<font size=\"6\" bgcolor=\"clRed\" color=\"\">x", MakeFont(font.Name, 6)},
        {"<font color=\"#FF8001\">x", font.WithColor(0x0180FF)},
        {"<font color=\"clInfoBk\">x", font.WithColor(clInfoBk)},
        {"<font color=\"mauve\">x", font.WithColor(clBlack)},
        {"<font face=\"Serif\" size=\"5\" color=\"clRed\"></font>x", font},
        {"<font color=\"clRed\"><a href=\"h\"></a><hi></hi>x", font.WithColor(clRed)},
        {"<hi>x", font.WithColor(clHighlightText)},
        {"<blink></blink>x", font},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(LastStyle(markup).Font, expected) << markup;
}

TEST_F(HtmlText, DrawsEffects)
{
    const TRect plain = Ink("Hill");
    EXPECT_TRUE(Ink("<blink>Hill</blink>").IsEmpty());
    EXPECT_EQ(Ink("<shad>Hill").Bottom, plain.Bottom + options.ShadowOffset);
    EXPECT_LT(Ink("<r a=\"-90\">Hill").Width(), Ink("<r a=\"-90\">Hill").Height());
    EXPECT_EQ(Ink("<sub> </sub>Hill").Top + line / 4, Ink("<sub>Hill").Top);
    EXPECT_EQ(Ink("<sup> </sup>Hill").Top - line / 4, Ink("<sup>Hill").Top);
    EXPECT_EQ(BoundsOf(Draw("<e>Hill"), clRed).Top, rect.Top + line - 1);
    EXPECT_EQ(BoundsOf(Draw("<hr>"), clBlack), Bounds(10, rect.Top + line + 1, 200, 1));
    options.BlinkOn = true;
    EXPECT_EQ(Ink("<blink>Hill</blink>"), plain);
}

TEST_F(HtmlText, PlacesLinesAndListItems)
{
    const std::pair<const char*, int> cases[] = {
        {"<p align=\"right\"><img src=\"red\">", 170},
        {"<p align=\"Center\"><img src=\"red\">", 85},
        {"<p indent=\"7\">\r<img src=\"red\">", 7},
        {"<ind x=\"50\"><ind x=\"20\"><img src=\"red\">", 50},
        {"<ind x=\"50\"><of x=\"20\"><img src=\"red\">", 20},
        {"<ul><ul><li><img src=\"red\">", 24},
    };
    for (const auto& [markup, x] : cases)
        EXPECT_EQ(BoundsOf(Draw(markup), clRed).Left, rect.Left + x) << markup;
    EXPECT_THAT(LineTexts("a<ul><li>b<li>c<ul><li>d</li></ul><li>e"),
                ElementsAre("a", "•b", "•c", "od", "•e"));
}

TEST_F(HtmlText, FillsBackgroundsUnlessSelected)
{
    EXPECT_EQ(BoundsOf(Draw("<body bgcolor=\"clRed\">"), clRed), (TRect{8, 10, 210, 110}));
    EXPECT_EQ(BoundsOf(Draw("<body bgcolor=\"clRed\" bgcolorto=\"clBlue\">"), clRed).Height(), 100);
    EXPECT_EQ(BoundsOf(Draw("<body bgcolor=\"clRed\" bgcolorto=\"clBlue\" dir=\"V\">"), clRed).Width(), 200);
    EXPECT_EQ(BoundsOf(Draw("<body background=\"red\">"), clRed), rect);
    EXPECT_EQ(BoundsOf(Draw("a\r<p bgcolor=\"clRed\">b\rc</p>d"), clRed),
              Bounds(10, 10 + line, 200, 2 * line));
    EXPECT_EQ(BoundsOf(Draw("<font bgcolor=\"clRed\">a</font>b"), clRed), Bounds(10, 10, WidthOf("a"), line));
    options.Selected = true;
    EXPECT_EQ(Draw("<body bgcolor=\"clRed\"><font color=\"clRed\" bgcolor=\"clRed\">a"), Draw("a"));
}

TEST_F(HtmlText, DrawsImagesFromEverySource)
{
    EXPECT_EQ(Ink("<img src=\"RED\">"), Bounds(10, 10, 30, 40));
    EXPECT_EQ(Ink("<img src=\"red\" width=\"5\" height=\"7\">"), Bounds(10, 10, 5, 7));
    EXPECT_EQ(Ink("<img src=\"red\" width=\"5\">"), Bounds(10, 10, 30, 40));
    EXPECT_EQ(Ink("<img src=\"idx:0\"><img src=\"idx:1\">"), Bounds(10, 10, 16, 16));
    for (const char* icon : {"<img src=\"ssys:3\">", "<img src=\"ssys:/\">", "<img src=\"ssys:a.txt\">"})
        EXPECT_THAT(Ink(icon).Height(), testing::AllOf(testing::Gt(8), testing::Le(16))) << icon;
    EXPECT_EQ(WidthOf("<img src=\"lsys:0\">"), 32);

    pictures.Items()->Items(0).Picture()->LoadFromBytes(AnimatedGif());
    EXPECT_EQ(Ink("<img src=\"red\">"), Bounds(11, 11, 1, 1));
    EXPECT_EQ(result.Width, 8 + 2);
    options.Scale = 2;
    EXPECT_EQ(Ink("<img src=\"idx:0\">"), Bounds(10, 10, 32, 32));
}

TEST_F(HtmlText, AnImageSetsTheHeightOfItsLineAndOfTheTextOnIt)
{
    const int top = Ink("H").Top;
    const auto textTop = [&](const char* markup) {
        return BoundsOf(Draw(markup), [](TColor pixel) { return pixel != clWhite && pixel != clRed; }).Top;
    };
    EXPECT_EQ(textTop("H<img src=\"red\">"), top + 40 - line);
    EXPECT_EQ(textTop("H<img src=\"red\" align=\"top\">"), top);
    EXPECT_EQ(textTop("H<img src=\"red\" align=\"middle\">"), top + 40 - line - (40 - line) / 2);
    EXPECT_EQ(Measure("H<img src=\"red\" wrap>").Height, line + 2);
}

TEST_F(HtmlText, PicturesThatCannotBeHadShowNothingAndAreSoughtOnce)
{
    EXPECT_ANY_THROW(pictures.Items()->Items(0).Picture()->LoadFromBytes("broken"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Ink("<body background=\"red\"><img src=\"red\"><img src=\"http://example.org/a.gif\">")
                        .IsEmpty());
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(HtmlText, FindsTheAnchorUnderThePoint)
{
    const char* text = "<a href=\"One\">a</a><ind x=\"50\"><a id=\"Two\">b\rb</a>\r"
                       "<a href=\"Three\"><img src=\"red\" alt=\"blue\"></a>";
    const auto hitAt = [&](int x, int y) {
        options.Mouse = QPoint(x, y);
        return CheckHtmlText(font, QString::fromUtf8(text), rect, options).Hit.value_or(THtmlAnchor());
    };
    EXPECT_EQ(hitAt(11, 12).Href, u"One"_qs);
    EXPECT_EQ(hitAt(11, 12).Rect, Bounds(10, 10, WidthOf("a"), line));
    EXPECT_EQ(hitAt(40, 12).Number, 0);
    EXPECT_EQ(hitAt(11, 12 + line).Number, 2);
    EXPECT_EQ(hitAt(61, 12).Rect, Bounds(10, 10, 50 + WidthOf("b"), 2 * line));
    EXPECT_EQ(hitAt(20, 12 + 2 * line).Href, u"Three"_qs);

    options.FocusAnchor = 1;
    const QImage hot = Draw(text);
    EXPECT_TRUE(BoundsOf(hot, clRed).IsEmpty());
    EXPECT_EQ(PixelAt(hot, 20, 12 + 2 * line), clBlue);
    EXPECT_EQ(BoundsOf(hot, cl3DDkShadow), Bounds(9, 10, 52 + WidthOf("b"), 2 * line));
    EXPECT_EQ(result.FocusHref, u"Two"_qs);
    EXPECT_EQ(result.AnchorCount, 3);
}

TEST_F(HtmlText, HoverStyleMarksOnlyTheHoverAnchor)
{
    const char* second = "<a>x</a><a>y";
    const TFont link{.Color = clBlue, .Style = fsUnderline};
    EXPECT_EQ(LastStyle(second).Font, link);

    options.HoverStyle = true;
    options.HoverColor = clYellow;
    options.HoverFontColor = clRed;
    options.HoverAnchor = 1;
    EXPECT_EQ(LastStyle(second).Font, font.WithColor(clBlue));
    EXPECT_EQ(LastStyle(second).Background, clNone);
    options.HoverAnchor = 2;
    EXPECT_EQ(LastStyle(second).Font, link.WithColor(clRed));
    EXPECT_EQ(LastStyle(second).Background, clYellow);
}

} // namespace
} // namespace pelmora::panels
