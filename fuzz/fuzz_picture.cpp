// Reads arbitrary bytes as the pictures of panels and texts: GIF frames are cut, counted and chosen, and
// whatever decodes is drawn.
#include "QtApplication.h"
#include "Scratch.h"

#include "kit/panels/pictures/GifFrames.h"
#include "kit/panels/pictures/HTMLPicture.h"
#include "platform/system/Exception.h"

using namespace pelmora;
using namespace pelmora::fuzz;
using namespace pelmora::panels;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int frames = CountGifFrames(bytes);
    Expect((frames >= 0) == IsGifData(bytes), "a GIF has no count of frames");
    for (int number = 0; number <= std::min(frames, 8) + 1; ++number) {
        const TGifFrame frame = CutGifFrame(bytes, number);
        Expect(frame.Bytes.size() <= bytes.size() + 1, "a cut frame is larger than its GIF");
    }

    QImage image(24, 24, QImage::Format_RGB32);
    TCanvas canvas(image);
    THTMLPicture picture;
    TKitImage background;
    try {
        picture.LoadFromBytes(bytes);
        picture.Draw(canvas, {0, 0, 24, 24});
        for (int number = 2; number <= std::min(frames, 8); ++number) {
            picture.SetFrame(number);
            picture.Stretch = true;
            picture.Draw(canvas, {0, 0, 24, 24});
        }
        background.LoadFromBytes(bytes);
        background.DrawTiled(canvas, {0, 0, 24, 24});
    } catch (const Exception&) {
    }
    return 0;
}
