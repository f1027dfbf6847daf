#include "kit/panels/pictures/HTMLPicture.h"

#include "kit/panels/pictures/GifFrames.h"

#include <QFile>

#include <algorithm>

namespace pelmora::panels {

void THTMLPicture::Assign(const THTMLPicture* source)
{
    frame_ = 1;
    frameRect_ = {};
    CopyFrom(source);
}

void THTMLPicture::Draw(TCanvas& canvas, const TRect& rect) const
{
    StretchDraw(canvas, Stretch ? rect : Bounds(rect.Left, rect.Top, Width(), Height()));
}

void THTMLPicture::LoadUrlPicture(const QString& address)
{
    const auto after = [&](QStringView scheme) {
        return address.startsWith(scheme, Qt::CaseInsensitive) ? address.sliced(scheme.size()) : QString();
    };
    identity_ = address;
    if (const QString name = after(u"res://"); !name.isEmpty())
        LoadFromResourceName(name);
    else if (const QString path = after(u"file://"); !path.isEmpty())
        LoadFromFile(path);
}

void THTMLPicture::LoadFromResourceName(const QString& name)
{
    if (QFile resource(u":/"_qs + name); resource.open(QIODevice::ReadOnly))
        LoadFromStream(resource);
}

void THTMLPicture::SetFrame(int value)
{
    frame_ = value;
    if (Bytes().isEmpty())
        return;
    LoadPicture();
    Q_EMIT OnFrameChange();
}

bool THTMLPicture::IsGif() const
{
    return IsGifData(Bytes());
}

int THTMLPicture::GetGifFrameCount() const
{
    return CountGifFrames(Bytes());
}

QImage THTMLPicture::Decode()
{
    const TGifFrame frame = CutGifFrame(Bytes(), frame_);
    frameRect_ = frame.Bounds;
    screen_ = frame.Screen;
    // The decoder delivers the whole logical screen, with the frame in its place.
    const QImage screen = DecodeBytes(frame.Bytes);
    const QRect visible = frameRect_.intersected(screen.rect());
    return visible.isEmpty() ? screen : screen.copy(visible);
}

THTMLPicture& THTMLPictureCache::NewPicture()
{
    return *pictures_.emplace_back(std::make_unique<THTMLPicture>());
}

THTMLPicture* THTMLPictureCache::FindByUrl(const QString& address) const
{
    const auto found = std::ranges::find(pictures_, address, &THTMLPicture::Identity);
    return found != pictures_.end() ? found->get() : nullptr;
}

} // namespace pelmora::panels
