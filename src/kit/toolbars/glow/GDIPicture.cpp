#include "kit/toolbars/glow/GDIPicture.h"

#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/ui/ImageList.h"

#include <QIODevice>

namespace pelmora::glow {

void TGDIPPicture::Replace(QByteArray bytes, bool empty)
{
    bytes_ = std::move(bytes);
    empty_ = empty;
    image_.reset();
    size_ = {0, 0};
}

void TGDIPPicture::Assign(const QObject& source)
{
    if (const auto* picture = qobject_cast<const TGDIPPicture*>(&source)) {
        Replace(picture->bytes_, picture->empty_);
        Changed();
    } else {
        Replace(bytes_, true);
    }
}

void TGDIPPicture::Assign(std::nullptr_t)
{
    Replace({}, true);
    Changed();
    Q_EMIT OnClear();
}

void TGDIPPicture::LoadFromFile(const std::filesystem::path& file)
{
    try {
        Replace(QByteArray::fromStdString(ReadFile(file)), false);
    } catch (const Exception&) {
        return;
    }
    Q_EMIT OnClear();
    Changed();
}

void TGDIPPicture::LoadFromStream(QIODevice& stream)
{
    if (!stream.isSequential())
        stream.seek(0);
    Replace(stream.readAll(), false);
    Changed();
}

void TGDIPPicture::SaveToStream(QIODevice& stream) const
{
    if (stream.write(bytes_) != bytes_.size())
        throw Exception(stream.errorString().toStdString());
}

bool TGDIPPicture::MeasureImage() const
{
    if (empty_)
        return false;
    if (!image_)
        image_.emplace(bytes_);
    size_ = {image_->GetWidth(), image_->GetHeight()};
    return !size_.isEmpty();
}

void TGDIPPicture::Draw(TCanvas& canvas, const TRect& rect) const
{
    if (!MeasureImage())
        return;
    if (image_->GetImageFormat() == ifBmp)
        canvas.Draw(rect.Left, rect.Top, TransparentImage(image_->Pixels()));
    else
        TGPGraphics(canvas).DrawImageRect(*image_, rect);
}

void TGDIPPicture::Draw(TCanvas& canvas, int x, int y) const
{
    if (MeasureImage())
        Draw(canvas, Bounds(x, y, Width(), Height()));
}

} // namespace pelmora::glow
