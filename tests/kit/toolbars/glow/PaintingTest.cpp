#include "kit/toolbars/glow/GlowPainting.h"
#include "kit/toolbars/glow/KitHintInfo.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <QBuffer>
#include <QImageWriter>

namespace pelmora::glow {
namespace {

using test::PixelAt;

template <class Paint>
QImage Painted(int width, int height, Paint paint)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(image);
        paint(canvas);
    }
    return image;
}

/// The box around the pixels that are not white.
QRect Ink(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != clWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

/// Red, with a blue pixel at the bottom left.
void LoadSquare(TGDIPPicture& picture, const char* format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(0, 7, Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, format);
    picture.LoadFromStream(buffer);
}

TEST(GlowColors, ShadesAndBlends)
{
    EXPECT_EQ(ColorShade(clBlack, -10), clBlack);
    EXPECT_EQ(ColorShade(0x008000, 10), TColor(0x0A800A));
    EXPECT_EQ(ColorShadeRGB(0xFFF8F4, -10, -10, 0), TColor(0xFFDFDC));
    EXPECT_EQ(glow::BlendColor(clWhite, clBlack, 50), clGray);
    EXPECT_EQ(glow::BlendColor(clBtnFace, clHighlight, 120), clBtnFace);
    EXPECT_EQ(glow::BlendColor(clBtnFace, clHighlight, -20), clHighlight);
}

TEST(Picture, IsStretchedUnlessItIsABmp)
{
    TGDIPPicture picture;
    const auto draw = [&](TCanvas& canvas) { picture.Draw(canvas, {2, 2, 18, 18}); };
    EXPECT_TRUE(Ink(Painted(20, 20, draw)).isNull());

    LoadSquare(picture, "PNG");
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(Ink(Painted(20, 20, draw)), QRect(2, 2, 16, 16));
    EXPECT_EQ(picture.Width(), 8);

    LoadSquare(picture, "BMP");
    const QImage image = Painted(20, 20, draw);
    EXPECT_EQ(Ink(image), QRect(2, 2, 8, 8));
    EXPECT_EQ(PixelAt(image, 2, 9), clWhite);
}

TEST(Picture, LoadsATiff)
{
    // Qt reads TIFF through its image-format plugins, which come in a package of their own.
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("tiff"));
    TGDIPPicture picture;
    LoadSquare(picture, "TIFF");
    const QImage image = Painted(20, 20, [&](TCanvas& canvas) { picture.Draw(canvas, {2, 2, 18, 18}); });
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(PixelAt(image, 2, 17), clBlue);
    EXPECT_EQ(PixelAt(image, 17, 2), clRed);
}

TEST(Picture, NeverClaimsAnImageThatItLacks)
{
    const test::TempFolder folder;
    TGDIPPicture picture;
    LoadSquare(picture, "PNG");
    std::string events;
    QObject::connect(&picture, &TGDIPPicture::OnChange, [&] { events += "change "; });
    QObject::connect(&picture, &TGDIPPicture::OnClear, [&] { events += "clear "; });

    picture.LoadFromFile(folder / "missing.png");
    TKitHintInfo hint, copy;
    hint.SetPicture(picture);
    copy.Assign(hint);
    EXPECT_TRUE(copy.Picture().MeasureImage());
    copy.SetPicture(TGDIPPicture());
    EXPECT_TRUE(copy.Picture().Empty());

    EXPECT_TRUE(picture.MeasureImage());
    picture.Assign(nullptr);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);

    test::WriteBytes(folder / "bad.png", "\x89PNG and no more");
    picture.LoadFromFile(folder / "bad.png");
    EXPECT_FALSE(picture.MeasureImage());
    EXPECT_EQ(events, "change clear clear change ");
}

TEST(GlowPainting, EachGradientRunsItsOwnWay)
{
    const struct {
        TGDIPGradient kind;
        bool upper;
        QPoint black, white;
    } cases[] = {
        {ggVertical, true, {39, 0}, {0, 39}},         {ggDiagonalForward, true, {0, 0}, {39, 39}},
        {ggDiagonalBackward, true, {39, 0}, {0, 39}}, {ggRadial, true, {20, 39}, {20, 0}},
        {ggRadial, false, {20, 39}, {0, 39}},
    };
    for (const auto& c : cases) {
        const QImage image = Painted(40, 40, [&](TCanvas& canvas) {
            TGPGraphics graphics(canvas);
            DrawGDIPGradient(graphics, {0, 0, 40, 40}, clBlack, clWhite, c.kind, c.upper);
        });
        EXPECT_LT(image.pixelColor(c.black).red(), 16) << c.kind << c.upper;
        EXPECT_GT(image.pixelColor(c.white).red(), 240) << c.kind << c.upper;
    }
}

TEST(GlowPainting, PlacesImageAndTextInEachLayout)
{
    const struct {
        TButtonLayout layout;
        bool antiAliased;
        TRect text;
        QPoint image;
    } cases[] = {
        {blGlyphLeft, true, {20, 0, 100, 60}, {21, 22}},
        {blGlyphLeft, false, {48, 0, 128, 60}, {30, 22}},
        {blGlyphLeftAdjusted, true, {20, 0, 100, 60}, {21, 22}},
        {blGlyphRight, true, {2, 0, 80, 60}, {63, 22}},
        {blGlyphRightAdjusted, true, {2, 0, 80, 60}, {80, 22}},
        {blGlyphTop, true, {0, 16, 100, 58}, {41, 15}},
        {blGlyphTop, false, {0, 16, 100, 58}, {41, 11}},
        {blGlyphTopAdjusted, true, {0, 16, 100, 58}, {41, 2}},
        {blGlyphBottom, true, {0, 2, 100, 44}, {41, 29}},
        {blGlyphBottom, false, {0, 2, 100, 44}, {41, 32}},
        {blGlyphBottomAdjusted, true, {0, 2, 100, 44}, {41, 44}},
        {blGlyphBottomAdjusted, false, {0, 2, 100, 42}, {41, 42}},
    };
    for (const auto& c : cases) {
        const TContentPlaces places =
            PlaceContent(c.layout, {100, 60}, {18, 16}, {30, 24, 40, 12}, c.antiAliased);
        EXPECT_EQ(places.Text, c.text) << c.layout << c.antiAliased;
        EXPECT_EQ(places.Image, c.image) << c.layout << c.antiAliased;
    }
}

TEST(GlowPainting, OnlyAntiAliasedTextWraps)
{
    const auto lines = [](TGlowContent content) {
        content.Caption = u"Hang glider Hang glider"_qs;
        const QRect ink = Ink(Painted(80, 60, [&](TCanvas& canvas) {
            DrawContent(canvas, content, {0, 0, 80, 60}, {});
        }));
        return ink.height() > TextHeight(content.Font) + 2 ? 2 : 1;
    };
    EXPECT_EQ(lines({}), 2);
    EXPECT_EQ(lines({.WordWrap = false}), 1);
    EXPECT_EQ(lines({.AntiAlias = aaNone}), 1);
    EXPECT_EQ(lines({.Font = MakeFont(u"No such font"_qs, 8)}), 1);
}

TEST(GlowPainting, TrimsAtTheWordOrCharacterThatFits)
{
    const auto width = [](const QString& text, StringTrimming trimming) {
        return MeasureString(text, {}, {0, 0, 70, 20}, {.WordWrap = false, .Trimming = trimming}).width();
    };
    const QString text = u"An interminable caption"_qs;
    EXPECT_EQ(width(text, StringTrimmingWord), width(u"An"_qs, StringTrimmingNone));
    EXPECT_EQ(width(text, StringTrimmingEllipsisWord), width(u"An\u2026"_qs, StringTrimmingNone));
    EXPECT_THAT(width(text, StringTrimmingCharacter), testing::AllOf(testing::Gt(55), testing::Lt(70)));
}

TEST(GlowPainting, TheSplitFaceDarkensThePartUnderThePointer)
{
    TGlowFace face{
        .Colors = {clWhite, clWhite, clWhite, clWhite, clRed}, .DropDownButton = true, .Split = true};
    const auto draw = [&](TCanvas& canvas) { DrawGlowButtonBody(canvas, {0, 0, 60, 40}, face); };
    QImage image = Painted(60, 40, draw);
    EXPECT_EQ(PixelAt(image, 20, 10), TColor(0xE6E6E6));
    EXPECT_EQ(PixelAt(image, 52, 10), clWhite);
    EXPECT_EQ(PixelAt(image, 47, 10), clRed);
    EXPECT_EQ(PixelAt(image, 30, 39), clRed);
    EXPECT_EQ(PixelAt(image, 53, 21), clBlack);

    face.OverDropDown = true;
    face.DropDownPosition = dpBottom;
    image = Painted(60, 40, draw);
    EXPECT_EQ(PixelAt(image, 20, 10), clWhite);
    EXPECT_EQ(PixelAt(image, 20, 27), clRed);
    EXPECT_EQ(PixelAt(image, 20, 33), TColor(0xE6E6E6));
}

} // namespace
} // namespace pelmora::glow
