#pragma once

#include "kit/toolbars/glow/KitGDIP.h"
#include "platform/ui/Persistent.h"

#include <filesystem>
#include <optional>

class QIODevice;

namespace pelmora::glow {

/// A picture that keeps the bytes of its image file and is drawn blended with what lies under it.
class TGDIPPicture : public TPersistent {
    Q_OBJECT

public:
    using TPersistent::TPersistent;

    bool Empty() const { return empty_; }
    /// Both are 0 until the image has been measured or drawn.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    /// Anything but a picture only marks this one as empty.
    void Assign(const QObject& source);
    void Assign(std::nullptr_t);

    /// A file that cannot be read changes nothing.
    void LoadFromFile(const std::filesystem::path& file);
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    /// Sets `Width` and `Height`; false when there is no image.
    bool MeasureImage() const;
    /// A BMP keeps its size and is transparent in its corner's colour. Other formats are stretched.
    void Draw(TCanvas& canvas, const TRect& rect) const;
    /// At its own size.
    void Draw(TCanvas& canvas, int x, int y) const;

Q_SIGNALS:
    /// The former image is gone: the picture was cleared or loaded from a file.
    void OnClear();

private:
    void Replace(QByteArray bytes, bool empty);

    QByteArray bytes_;
    bool empty_ = true;
    mutable std::optional<TGPImage> image_;
    mutable QSize size_{0, 0};
};

} // namespace pelmora::glow
