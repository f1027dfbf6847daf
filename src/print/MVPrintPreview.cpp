#include "print/MVPrintPreview.h"

#include "platform/ui/Geometry.h"
#include "print/MVPrintDocument.h"
#include "storage/classZirozuzovezSettings.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pelmora {

namespace {

constexpr int kTop = 30;
constexpr int kLeft = 30;
constexpr int kCentreShift = 10;
constexpr int kRightRoom = 40;
constexpr int kBottomRoom = 50;
constexpr double kMetresPerInch = 0.0254;

} // namespace

TMVPrintPreview::TMVPrintPreview(TMVPrintDocument& document, QWidget* parent)
    : QScrollArea(parent), document_(document), desk_(new QWidget)
{
    setObjectName(u"MVPrintPreview"_qs);
    setWidget(desk_);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Dark);
}

void TMVPrintPreview::SetZoom(double zoom)
{
    document_.Paper.Zoom = zoom;
    ShowPage();
}

void TMVPrintPreview::NextPage()
{
    if (page_ < document_.Items.GetPageCount() - 1)
        ++page_;
    ShowPage();
}

void TMVPrintPreview::PreviousPage()
{
    if (page_ > 0)
        --page_;
    ShowPage();
}

void TMVPrintPreview::FirstPage()
{
    page_ = 0;
    ShowPage();
}

void TMVPrintPreview::LastPage()
{
    page_ = document_.Items.GetPageCount() - 1;
    ShowPage();
}

void TMVPrintPreview::ShowPage()
{
    const QSize size(std::max(1, document_.Paper.GetWidthPixels()),
                     std::max(1, document_.Paper.GetHeightPixels()));
    if (!pageImage_) {
        pageImage_ = new QLabel(desk_);
        pageImage_->setObjectName(u"PageImage"_qs);
    }
    // Drawn in the screen's own pixels, so that the page stays sharp on a scaled screen; the painter works in
    // the preview's pixels all the same.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        // Of the same resolution as the page's size in pixels, so that texts keep their size on the page.
        const int dotsPerMetre = Round(TZirozuzovezSettings::ScreenPixelsPerInch / kMetresPerInch);
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        document_.Paper.ScreenFontResolution = image_.logicalDpiY();
    }
    image_.fill(Qt::white);
    page_ = std::clamp(page_, 0, document_.Items.GetPageCount() - 1);
    {
        QPainter painter(&image_);
        document_.RenderPages(true, page_, painter, page_);
    }
    pageImage_->setPixmap(QPixmap::fromImage(image_));
    pageImage_->resize(size);
    pageImage_->show();
    PlaceImage();
}

void TMVPrintPreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    PlaceImage();
}

void TMVPrintPreview::PlaceImage()
{
    if (!pageImage_)
        return;
    const QSize image = pageImage_->size();
    const QSize room = viewport()->size();
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    desk_->resize(std::max(room.width(), image.width() + kRightRoom),
                  std::max(room.height(), image.height() + kBottomRoom));
    const int left = room.width() > image.width() ? (room.width() - image.width()) / 2 + kCentreShift : kLeft;
    pageImage_->move(left, kTop);
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
}

} // namespace pelmora
