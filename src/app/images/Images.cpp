#include "app/images/Images.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

// A static library's resources are linked only when asked for, and not from within a namespace.
static void LinkIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace pelmora {

namespace {

constexpr std::pair<TMenuImage, QStringView> kMenuImages[] = {
    {imgNew, u"new"},
    {imgClipboard, u"clipboard"},
    {imgShortHelp, u"help"},
    {imgSave, u"save"},
    {imgHomePage, u"home"},
    {imgAbout, u"about"},
    {imgNewItem, u"new-item"},
    {imgCategory, u"category"},
    {imgDelete, u"delete"},
    {imgDuplicate, u"duplicate"},
    {imgManual, u"manual"},
    {imgOnlineManual, u"online-manual"},
    {imgSupport, u"support"},
    {imgOptions, u"options"},
    {imgOpen, u"open"},
    {imgImport, u"import"},
    {imgExport, u"export"},
    {imgCopy, u"copy"},
    {imgPrint, u"print"},
    {imgPassword, u"password"},
    {imgMove, u"move"},
    {imgSearch, u"search"},
    {imgFileProperties, u"file-properties"},
    {imgItemProperties, u"item-properties"},
    {imgCopyToCategory, u"copy-to-category"},
    {imgMoveToCategory, u"move-to-category"},
    {imgAdd, u"add"},
    {imgHelpButton, u"help"},
};

/// Draws a picture anew at each size and scale it is asked for, so that it fills the place it is given, such
/// as a slot of the notification area, sharply. It offers ready sizes to those that choose among them, as
/// the window manager does.
class TDrawnIconEngine final : public QIconEngine {
public:
    explicit TDrawnIconEngine(QString file) : file_(std::move(file)) {}

    QIconEngine* clone() const override { return new TDrawnIconEngine(file_); }
    QString key() const override { return u"pelmora-drawn"_qs; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
    /// The picture is square.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Centred in the device's pixels, so that the picture is not blurred between two of them.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        const QSize place = (QSizeF(rect.size()) * ratio).toSize();
        const QSize size = actualSize(place, mode, state);
        const QPointF corner =
            QPointF(rect.topLeft()) +
            QPointF((place.width() - size.width()) / 2, (place.height() - size.height()) / 2) / ratio;
        painter->drawPixmap(QRectF(corner, QSizeF(size) / ratio), scaledPixmap(size, mode, state, ratio),
                            QRectF(QPointF(), QSizeF(size)));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    /// The size is in the device's pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QImage image(actualSize(size, mode, QIcon::Off), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(file_).render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        drawn.setDevicePixelRatio(scale);
        return drawn;
    }

private:
    QString file_;
};

QString IconFile(const QString& name)
{
    LinkIcons();
    return u":/icons/%1.svg"_qs.arg(name);
}

} // namespace

void FillMenuImages(TImageList& images)
{
    for (const auto& [index, name] : kMenuImages)
        images.Put(index, NamedIcon(name.toString()));
}

QIcon NamedIcon(const QString& name)
{
    return QIcon(IconFile(name));
}

QIcon ProgramIcon()
{
    return QIcon(new TDrawnIconEngine(IconFile(u"pelmora"_qs)));
}

} // namespace pelmora
