#include "kit/panels/html/HtmlImages.h"

#include "platform/system/Exception.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QStyle>

namespace pelmora::panels {

namespace {

constexpr QSize kSmallIconSize(16, 16);
constexpr QSize kLargeIconSize(32, 32);

// The desktop has no numbered list of icons, so these make one.
constexpr QStyle::StandardPixmap kNumberedIcons[] = {
    QStyle::SP_FileIcon,           QStyle::SP_FileDialogContentsView,
    QStyle::SP_TitleBarMenuButton, QStyle::SP_DirClosedIcon,
    QStyle::SP_DirOpenIcon,        QStyle::SP_DriveFDIcon,
    QStyle::SP_DriveHDIcon,        QStyle::SP_DriveNetIcon,
    QStyle::SP_DriveCDIcon,        QStyle::SP_ComputerIcon,
    QStyle::SP_DesktopIcon,        QStyle::SP_TrashIcon,
};

QIcon SystemIcon(const QString& name)
{
    const QStyle& style = *QApplication::style();
    bool isNumber = false;
    if (const uint index = name.toUInt(&isNumber); isNumber)
        return index < std::size(kNumberedIcons) ? style.standardIcon(kNumberedIcons[index]) : QIcon();
    if (const QFileInfo file(name); file.isFile() || file.isDir())
        return QFileIconProvider().icon(file);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), style.standardIcon(QStyle::SP_FileIcon));
}

const THTMLPicture& CachedPicture(THTMLPictureCache& cache, const QString& address)
{
    if (const THTMLPicture* known = cache.FindByUrl(address))
        return *known;
    THTMLPicture& picture = cache.NewPicture();
    try {
        picture.LoadUrlPicture(address);
    } catch (const Exception&) {
        // A resource that is no picture shows nothing, like a missing one.
    }
    return picture;
}

} // namespace

const THTMLPicture* FindHtmlPicture(const QString& source, const THtmlOptions& options)
{
    const THTMLPicture* picture = nullptr;
    if (!source.contains(u':') && options.PictureContainer)
        picture = options.PictureContainer->FindPicture(source);
    else if (source.contains(u"://") && options.PictureCache)
        picture = &CachedPicture(*options.PictureCache, source);
    return picture && picture->Width() > 0 ? picture : nullptr;
}

THtmlImage::THtmlImage(const QString& source, QSize wanted, const THtmlOptions& options)
{
    const auto from = [&](QStringView scheme) { return source.startsWith(scheme, Qt::CaseInsensitive); };
    const QString name = source.mid(source.indexOf(u':') + 1);
    if (from(u"idx:")) {
        if (!options.Images)
            return;
        icon_ = options.Images->Icon(name.toInt());
        size_ = QSize(options.Images->Width(), options.Images->Height()) * options.Scale;
    } else if (from(u"ssys:") || from(u"lsys:")) {
        icon_ = SystemIcon(name);
        size_ = (from(u"ssys:") ? kSmallIconSize : kLargeIconSize) * options.Scale;
    } else if (picture_ = FindHtmlPicture(source, options); picture_) {
        stretched_ = !wanted.isEmpty();
        size_ = stretched_ ? wanted : QSize(picture_->GetDisplayWidth(), picture_->GetDisplayHeight());
    }
}

void THtmlImage::Draw(TCanvas& canvas, int x, int y) const
{
    const TRect box = Bounds(x, y, size_.width(), size_.height());
    if (!picture_) {
        canvas.StretchDraw(box, icon_.pixmap(size_, canvas.Painter().device()->devicePixelRatio()).toImage());
        return;
    }
    const QPoint offset = picture_->FrameRect().topLeft();
    const TRect frame = stretched_ ? box : Bounds(x, y, picture_->Width(), picture_->Height());
    picture_->StretchDraw(canvas, frame.Offset(offset.x(), offset.y()));
}

} // namespace pelmora::panels
