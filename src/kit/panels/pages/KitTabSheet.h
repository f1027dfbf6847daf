#pragma once

#include "kit/panels/pages/PageTypes.h"
#include "platform/ui/Control.h"

#include <functional>

namespace pelmora::pages {

class TKitPageControl;

/// One page of a `TKitPageControl`, with the caption, colours and image of its tab. It belongs to its control
/// while it has one; deleting it takes it off the control.
class TKitTabSheet : public TControl {
    Q_OBJECT
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(pelmora::TColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(bool Highlighted READ Highlighted WRITE SetHighlighted)
    Q_PROPERTY(pelmora::pages::TGradientDirection HoverGradientDirection MEMBER HoverGradientDirection)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
    Q_PROPERTY(bool ShowClose READ ShowClose WRITE SetShowClose)
    Q_PROPERTY(pelmora::TColor TabColor READ TabColor WRITE SetTabColor)
    Q_PROPERTY(pelmora::TColor TabColorTo READ TabColorTo WRITE SetTabColorTo)
    Q_PROPERTY(bool TabEnable READ TabEnable WRITE SetTabEnable)
    Q_PROPERTY(pelmora::pages::TGradientDirection TabGradientDirection READ TabGradientDirection WRITE
                   SetTabGradientDirection)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)
    Q_PROPERTY(pelmora::TColor TextColor READ TextColor WRITE SetTextColor)

public:
    explicit TKitTabSheet(QWidget* owner = nullptr);
    ~TKitTabSheet() override;

    TGradientDirection HoverGradientDirection = gdVertical;
    /// May refuse that the close button closes the page.
    std::function<void(bool& canClose)> OnCanClose;

    TKitPageControl* PageControl() const { return pageControl_; }
    /// Makes the sheet the control's last page. With null the sheet passes to the caller.
    void SetPageControl(TKitPageControl* control);
    /// The place among all pages, or -1 without a control.
    int PageIndex() const;
    void SetPageIndex(int value);
    /// The place among the tabs that show, or -1.
    int TabIndex() const;

    /// An "&" marks a hot key.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    /// The text from which the tab's width is measured.
    QString WidthText() const;
    /// -1 for no image.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    bool ShowClose() const { return showClose_; }
    void SetShowClose(bool value);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    /// Whether the page may become the active one. The active page refuses a change.
    bool TabEnable() const { return tabEnable_; }
    void SetTabEnable(bool value);
    /// Shows only on tabs with 3-D borders.
    bool Highlighted() const { return highlighted_; }
    void SetHighlighted(bool value) { UpdateLook(highlighted_, value); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);

    void SetColor(TColor value) override;
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor value) { UpdateLook(colorTo_, value); }
    TColor TextColor() const { return textColor_; }
    void SetTextColor(TColor value) { UpdateLook(textColor_, value); }
    TColor TabColor() const { return tabColor_; }
    void SetTabColor(TColor value) { UpdateLook(tabColor_, value); }
    TColor TabColorTo() const { return tabColorTo_; }
    void SetTabColorTo(TColor value) { UpdateLook(tabColorTo_, value); }
    TGradientDirection TabGradientDirection() const { return tabGradientDirection_; }
    void SetTabGradientDirection(TGradientDirection value) { UpdateLook(tabGradientDirection_, value); }

    bool CanClose() const;
    void DoClose() { Q_EMIT OnClose(); }
    /// Gives the focus to the first control on the page that takes it, or else to the page.
    void SelectFirst();

Q_SIGNALS:
    void OnShow();
    void OnHide();
    /// The close button is closing the page.
    void OnClose();

protected:
    virtual void DoShow() { Q_EMIT OnShow(); }
    virtual void DoHide() { Q_EMIT OnHide(); }

    void Paint(TCanvas& canvas) override;
    void AlignControls(TRect area) override;
    bool event(QEvent* event) override;

private:
    friend class TKitPageControl;

    template <class T>
    void UpdateLook(T& field, T value)
    {
        if (Store(field, value))
            RepaintWithTab();
    }
    void RepaintWithTab();
    void UpdateTab();

    TKitPageControl* pageControl_ = nullptr;
    /// Where the control last found the page in its list of pages and of tabs; looked at before any search.
    mutable int pageHint_ = -1;
    mutable int tabHint_ = -1;
    QString caption_;
    TColor colorTo_ = clNone;
    TColor textColor_ = clBlack;
    TColor tabColor_ = clNone;
    TColor tabColorTo_ = clNone;
    TGradientDirection tabGradientDirection_ = gdVertical;
    int imageIndex_ = 0;
    int borderWidth_ = 0;
    bool showClose_ = false;
    bool tabVisible_ = true;
    bool tabEnable_ = true;
    bool highlighted_ = false;
};

} // namespace pelmora::pages
