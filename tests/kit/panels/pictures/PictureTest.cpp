#include "kit/panels/pictures/PictureContainer.h"

#include "kit/panels/Samples.h"
#include "kit/panels/pictures/GifFrames.h"
#include "platform/system/Exception.h"
#include "support/TempFolder.h"

#include <QSignalSpy>

namespace pelmora::panels {
namespace {

using namespace test;

QImage Drawn(const TFileGraphic& graphic)
{
    QImage image = SolidImage({20, 20}, clGray);
    TCanvas canvas(image);
    graphic.Draw(canvas, {2, 2, 12, 12});
    return image.copy();
}

TEST(Picture, DecodesTheUsualFormatsAndKeepsTheirBytes)
{
    for (const char* format : {"bmp", "ico", "jpeg", "png"}) {
        const QByteArray bytes = FileBytes(SolidImage({16, 8}, clWhite), format);
        TKitImage source;
        source.LoadFromBytes(bytes);
        TKitImage copy;
        copy.Assign(&source);
        EXPECT_EQ(QSize(copy.Width(), copy.Height()), QSize(16, 8)) << format;
        EXPECT_EQ(BoundsOf(Drawn(copy), clWhite), (TRect{2, 2, 12, 12})) << format;

        QBuffer saved;
        saved.open(QIODevice::WriteOnly);
        copy.SaveToStream(saved);
        EXPECT_TRUE(saved.data() == bytes) << format;
    }
}

TEST(Picture, BadBytesThrowButABadFileOnlyLeavesItEmpty)
{
    TKitImage image;
    image.LoadFromBytes(AnimatedGif());
    EXPECT_THAT([&] { image.LoadFromBytes("no picture"); },
                testing::ThrowsMessage<Exception>("Could not load image. Invalid format"));
    EXPECT_FALSE(image.Empty());
    EXPECT_EQ(image.Width(), 0);

    const TempFolder folder;
    WriteBytes(folder / "bad.gif", "GIF89a");
    for (const auto& file : {folder / "bad.gif", folder / "missing", folder.Path(), {"/dev/zero"}}) {
        image.LoadFromBytes(AnimatedGif());
        image.LoadFromFile(QString::fromStdString(file));
        EXPECT_TRUE(image.Empty()) << file;
        EXPECT_EQ(image.Width(), 0) << file;
    }
}

TEST(Picture, ShowsTheChosenFrameOfAGif)
{
    THTMLPicture picture;
    picture.LoadFromBytes(AnimatedGif());
    const QSignalSpy changes(&picture, &THTMLPicture::OnFrameChange);
    EXPECT_EQ(picture.GetGifFrameCount(), 3);
    for (const auto& [frame, color] : {std::pair(2, clLime), {3, clBlue}, {1, clRed}}) {
        picture.SetFrame(frame);
        EXPECT_EQ(picture.FrameRect(), QRect(frame, frame, 1, 1));
        EXPECT_EQ(BoundsOf(Drawn(picture), color), (TRect{2, 2, 3, 3}));
        EXPECT_EQ(QSize(picture.GetDisplayWidth(), picture.GetDisplayHeight()), QSize(8, 6));
    }
    EXPECT_EQ(changes.count(), 3);
    picture.Stretch = true;
    EXPECT_EQ(BoundsOf(Drawn(picture), clRed), (TRect{2, 2, 12, 12}));

    EXPECT_THROW(picture.SetFrame(4), Exception);
    EXPECT_EQ(picture.GetDisplayWidth(), 0);
}

TEST(Picture, CountsTheFramesOfEachNewLoad)
{
    THTMLPicture picture;
    picture.LoadFromBytes(AnimatedGif());
    ASSERT_EQ(picture.GetGifFrameCount(), 3);
    picture.LoadFromBytes(AnimatedGif().replace(QByteArray::fromHex("21f904 00000000 00"), ""));
    EXPECT_EQ(picture.GetGifFrameCount(), 0);
    EXPECT_EQ(picture.Width(), 8);
    picture.LoadFromBytes(FileBytes(SolidImage({3, 3}, clRed)));
    EXPECT_EQ(picture.GetGifFrameCount(), -1);
    EXPECT_EQ(picture.GetDisplayWidth(), 3);
    EXPECT_FALSE(IsGifData("GIF8"));
}

TEST(Picture, AGifCutShortAnywhereIsNotReadPastItsEnd)
{
    const QByteArray gif = AnimatedGif();
    const qsizetype boundsEnd = gif.indexOf("\x21\xF9") + 17;
    for (qsizetype size = 0; size < gif.size(); ++size) {
        const QByteArray cut = QByteArray::fromRawData(gif.constData(), size);
        EXPECT_EQ(CutGifFrame(cut, 1).Bounds, size >= boundsEnd ? QRect(1, 1, 1, 1) : QRect()) << size;
        THTMLPicture picture;
        try {
            picture.LoadFromBytes(cut);
        } catch (const Exception&) {
            EXPECT_EQ(picture.Width(), 0) << size;
        }
    }
}

TEST(Picture, PicturesWithAnyByteChangedLoadCleanlyOrThrow)
{
    const auto load = [](TFileGraphic& graphic, const auto& steps) {
        bool failed = false;
        try {
            steps();
        } catch (const Exception&) {
            failed = true;
        }
        EXPECT_EQ(failed, graphic.Width() == 0);
        Drawn(graphic);
    };
    for (const QByteArray& original : {AnimatedGif(), FileBytes(SolidImage({3, 2}, clRed))}) {
        for (qsizetype i = 0; i < original.size(); ++i) {
            for (const char value : {'\0', '\xFF', ','}) {
                QByteArray bytes = original;
                bytes[i] = value;
                THTMLPicture picture;
                load(picture, [&] {
                    picture.LoadFromBytes(bytes);
                    picture.SetFrame(2);
                });
                TKitImage image;
                load(image, [&] { image.LoadFromBytes(bytes); });
            }
        }
    }
}

TEST(Picture, LoadsFilesAndResourcesByAddressButDownloadsNothing)
{
    const TempFolder folder;
    WriteBytes(folder / "a.gif", AnimatedGif().toStdString());
    const QString path = QString::fromStdString(folder / "a.gif");
    const QString resource = u"RES://qt-project.org/styles/commonstyle/images/file-16.png"_qs;
    THTMLPictureCache cache;
    for (const auto& [address, loads] : {std::pair<QString, bool>(u"FILE://"_qs + path, true),
                                         {resource, true},
                                         {u"res://missing"_qs, false},
                                         {u"http://"_qs + path, false}}) {
        cache.NewPicture().LoadUrlPicture(address);
        ASSERT_NE(cache.FindByUrl(address), nullptr);
        EXPECT_EQ(cache.FindByUrl(address)->Empty(), !loads) << qPrintable(address);
    }
    EXPECT_EQ(cache.FindByUrl(u"file://"_qs + path), nullptr);
}

TEST(PictureContainer, CopiesItsItemsAndFindsThemInAnyCase)
{
    TPictureContainer container;
    {
        TPictureContainer source;
        source.Items()->Add().Name = u"Blank"_qs;
        TPictureItem& item = source.Items()->Add();
        item.Name = u"Logo"_qs;
        item.Picture()->LoadFromBytes(AnimatedGif());
        container.SetItems(*source.Items());
    }
    container.SetItems(*container.Items());
    EXPECT_TRUE(container.FindPicture(u"blank"_qs)->Empty());
    EXPECT_EQ(container.FindPicture(u"LOGO"_qs)->GetGifFrameCount(), 3);
    container.Items()->Delete(1);
    EXPECT_EQ(container.FindPicture(u"Logo"_qs), nullptr);
}

} // namespace
} // namespace pelmora::panels
