#pragma once

#include "kit/panels/html/HtmlText.h"

#include <QIcon>

namespace pelmora::panels {

/// The picture of the container, or for an address that of the cache, into which it is loaded at its first
/// use. Null when there is none or it shows nothing.
const THTMLPicture* FindHtmlPicture(const QString& source, const THtmlOptions& options);

/// What an image tag shows: a picture, an item of the image list ("idx:3") or one of the desktop's icons
/// ("ssys:" and "lsys:", followed by a number, a path or a file name).
class THtmlImage {
public:
    THtmlImage() = default;
    /// A picture is stretched to `wanted` unless that is empty. The sources must outlive the image.
    THtmlImage(const QString& source, QSize wanted, const THtmlOptions& options);

    /// Empty when the source names nothing.
    QSize Size() const { return size_; }
    void Draw(TCanvas& canvas, int x, int y) const;

private:
    const THTMLPicture* picture_ = nullptr;
    bool stretched_ = false;
    QIcon icon_;
    QSize size_{0, 0};
};

} // namespace pelmora::panels
