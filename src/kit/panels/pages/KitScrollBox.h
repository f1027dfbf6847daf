#pragma once

#include "platform/ui/Control.h"

class QScrollBar;

namespace pelmora::pages {

/// A box that scrolls the children of `Content()` and lets its parent's background show through. The scroll
/// bars follow the children's bounds and the focus, and `OnResize` also comes when a bar changes the room.
class TKitScrollBox : public TControl {
    Q_OBJECT
    Q_PROPERTY(pelmora::TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(pelmora::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit TKitScrollBox(QWidget* parent = nullptr);
    ~TKitScrollBox() override;

    /// The parent for the controls in the box.
    TControl* Content() const { return content_; }
    /// The room within the border and the scroll bars.
    int ClientWidth() const { return viewport_->width(); }
    int ClientHeight() const { return viewport_->height(); }
    QScrollBar* HorzScrollBar() const { return horzScrollBar_; }
    QScrollBar* VertScrollBar() const { return vertScrollBar_; }

    /// Fits the scroll bars to the children now; otherwise that happens before the next painting.
    void UpdateScrollBars();
    void ScrollInView(const QWidget& control);

    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value) { Update(borderColor_, value); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    /// A sunken border in place of the flat one.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);
    QString Version() const;

protected:
    void Paint(TCanvas& canvas) override;
    void Resize() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ForwardMouseEvents();
    QSize ContentExtent() const;
    bool PlaceParts();

    QWidget* viewport_;
    TControl* content_;
    QScrollBar* horzScrollBar_;
    QScrollBar* vertScrollBar_;
    TColor borderColor_ = clSilver;
    TBorderStyle borderStyle_ = bsSingle;
    bool ctl3D_ = false;
    bool updating_ = false;
    bool wheeling_ = false;
    bool layoutRequested_ = false;
};

} // namespace pelmora::pages
