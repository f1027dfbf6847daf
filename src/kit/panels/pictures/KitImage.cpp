#include "kit/panels/pictures/KitImage.h"

#include "platform/system/Exception.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace pelmora::panels {

void TFileGraphic::LoadFromFile(const QString& fileName)
{
    try {
        // A device or a pipe might never end.
        QFile file(fileName);
        if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
            throw Exception("Could not load image");
        LoadFromStream(file);
    } catch (const Exception&) {
        CopyFrom(nullptr);
    }
}

void TFileGraphic::LoadFromStream(QIODevice& stream)
{
    if (!stream.isSequential())
        stream.reset();
    LoadFromBytes(stream.readAll());
}

void TFileGraphic::LoadFromBytes(const QByteArray& bytes)
{
    bytes_ = bytes;
    empty_ = false;
    LoadPicture();
    Changed();
}

void TFileGraphic::SaveToStream(QIODevice& stream) const
{
    if (stream.write(bytes_) != bytes_.size())
        throw Exception("Stream write error");
}

void TFileGraphic::Draw(TCanvas& canvas, const TRect& rect) const
{
    StretchDraw(canvas, rect);
}

void TFileGraphic::DrawTiled(TCanvas& canvas, const TRect& rect) const
{
    if (picture_.isNull() || rect.IsEmpty())
        return;
    QBrush tiles(picture_);
    tiles.setTransform(QTransform::fromTranslate(rect.Left, rect.Top));
    canvas.Painter().fillRect(rect.ToQRect(), tiles);
}

void TFileGraphic::CopyFrom(const TFileGraphic* source)
{
    if (source && !source->empty_) {
        LoadFromBytes(source->bytes_);
        return;
    }
    bytes_.clear();
    picture_ = {};
    empty_ = true;
    Changed();
}

void TFileGraphic::LoadPicture()
{
    picture_ = Decode();
    if (picture_.isNull())
        throw Exception("Could not load image. Invalid format");
}

QImage TFileGraphic::Decode()
{
    return DecodeBytes(bytes_);
}

QImage TFileGraphic::DecodeBytes(QByteArray bytes)
{
    for (const char* format : {"bmp", "gif", "jpeg", "png", "ico"}) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (reader.canRead())
            return reader.read();
    }
    return {};
}

} // namespace pelmora::panels
