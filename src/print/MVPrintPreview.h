#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace pelmora {

class TMVPrintDocument;

/// Shows one page of a print document as a sheet of paper, at a zoom.
class TMVPrintPreview : public QScrollArea {
    Q_OBJECT

public:
    /// The document must outlive the preview.
    TMVPrintPreview(TMVPrintDocument& document, QWidget* parent = nullptr);

    void SetZoom(double zoom);
    void NextPage();
    void PreviousPage();
    void FirstPage();
    void LastPage();
    /// Draws the shown page anew, after the document or the paper changed.
    void ShowPage();

    /// Counted from 0.
    int Page() const { return page_; }
    /// In the screen's pixels: twice the page's size on a screen scaled by 2.
    const QImage& PageImage() const { return image_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceImage();

    TMVPrintDocument& document_;
    QWidget* desk_;
    /// Null until the first page is shown.
    QLabel* pageImage_ = nullptr;
    QImage image_;
    int page_ = 0;
};

} // namespace pelmora
