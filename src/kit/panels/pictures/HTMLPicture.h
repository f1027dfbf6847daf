#pragma once

#include "kit/panels/pictures/KitImage.h"

#include <functional>
#include <memory>
#include <vector>

namespace pelmora::panels {

/// A picture of an HTML text. Of an animated GIF it shows one frame.
class THTMLPicture : public TFileGraphic {
    Q_OBJECT
    Q_PROPERTY(int Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(bool Stretch MEMBER Stretch)

public:
    explicit THTMLPicture(QObject* owner = nullptr) : TFileGraphic(owner) {}

    /// Whether `Draw` fills its rectangle instead of keeping the picture's own size.
    bool Stretch = false;
    /// With the signals of a download, for handlers that expect one. None comes: nothing is downloaded.
    std::function<void(bool& cancel)> OnDownLoadCancel;

    /// Also returns to the first frame.
    void Assign(const THTMLPicture* source);
    void Draw(TCanvas& canvas, const TRect& rect) const override;

    /// Loads "res://name" and "file://path". Any other address leaves the picture empty: nothing is
    /// downloaded.
    void LoadUrlPicture(const QString& address);
    /// Does nothing when the program has no such resource.
    void LoadFromResourceName(const QString& name);
    /// The address last given to `LoadUrlPicture`.
    const QString& Identity() const { return identity_; }

    /// Counted from 1. Choosing a frame past the last one throws.
    int Frame() const { return frame_; }
    void SetFrame(int value);
    /// Where the frame lies on the GIF's logical screen.
    QRect FrameRect() const { return frameRect_; }
    bool IsGif() const;
    /// -1 when the picture is no GIF.
    int GetGifFrameCount() const;

    /// The room the picture takes in a text: a GIF's logical screen, or else its own size.
    int GetDisplayWidth() const { return Width() > 0 && screen_.width() > 0 ? screen_.width() : Width(); }
    int GetDisplayHeight() const
    {
        return Height() > 0 && screen_.height() > 0 ? screen_.height() : Height();
    }

Q_SIGNALS:
    void OnFrameChange();
    void OnDownLoadProgress(quint32 size, quint32 totalSize);
    void OnDownLoadComplete();
    void OnDownLoadError(const QString& error);

protected:
    QImage Decode() override;

private:
    QString identity_;
    int frame_ = 1;
    QRect frameRect_;
    QSize screen_;
};

/// The pictures that a text has named by address, so that each is loaded once.
class THTMLPictureCache {
public:
    THTMLPicture& NewPicture();
    /// The address must match exactly. Null when there is none.
    THTMLPicture* FindByUrl(const QString& address) const;

    int Count() const { return static_cast<int>(pictures_.size()); }
    THTMLPicture& Items(int index) const { return *pictures_.at(index); }

private:
    std::vector<std::unique_ptr<THTMLPicture>> pictures_;
};

} // namespace pelmora::panels
