#pragma once

#include "kit/panels/pages/KitTabSheet.h"
#include "kit/panels/pages/TabDrawing.h"
#include "kit/panels/pages/TabLayout.h"
#include "kit/panels/pages/TabMargin.h"
#include "platform/ui/ImageList.h"

#include <array>
#include <functional>
#include <vector>

class QToolButton;

namespace pelmora::pages {

/// A stack of `TKitTabSheet` pages under a strip of self-drawn tabs. A page index counts every page, a tab
/// index only those whose tab shows. The vetoes and `OnChange` run for the user's changes of page, not for
/// `SetActivePage`; a click on another tab asks them without taking the focus first.
class TKitPageControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(pelmora::TColor ActiveColor READ ActiveColor WRITE SetActiveColor)
    Q_PROPERTY(pelmora::TColor ActiveColorTo READ ActiveColorTo WRITE SetActiveColorTo)
    Q_PROPERTY(pelmora::TFont ActiveFont READ ActiveFont WRITE SetActiveFont)
    Q_PROPERTY(pelmora::pages::TKitTabSheet* ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(QImage CloseGlyph READ CloseGlyph WRITE SetCloseGlyph)
    Q_PROPERTY(pelmora::TColor DefaultTabColor READ DefaultTabColor WRITE SetDefaultTabColor)
    Q_PROPERTY(pelmora::TColor DefaultTabColorTo READ DefaultTabColorTo WRITE SetDefaultTabColorTo)
    Q_PROPERTY(pelmora::TColor DefaultTextColor READ DefaultTextColor WRITE SetDefaultTextColor)
    Q_PROPERTY(bool FreeOnClose MEMBER FreeOnClose)
    Q_PROPERTY(bool HotTrack MEMBER HotTrack)
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(int LowerActive READ LowerActive WRITE SetLowerActive)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(bool RaggedRight READ RaggedRight WRITE SetRaggedRight)
    Q_PROPERTY(bool RoundEdges READ RoundEdges WRITE SetRoundEdges)
    Q_PROPERTY(bool ScrollOpposite READ ScrollOpposite WRITE SetScrollOpposite)
    Q_PROPERTY(bool ShowFocus MEMBER ShowFocus)
    Q_PROPERTY(QImage TabBackGround READ TabBackGround WRITE SetTabBackGround)
    Q_PROPERTY(QImage TabBackGroundActive READ TabBackGroundActive WRITE SetTabBackGroundActive)
    Q_PROPERTY(pelmora::TColor TabBackGroundColor READ TabBackGroundColor WRITE SetTabBackGroundColor)
    Q_PROPERTY(bool TabBorder3D READ TabBorder3D WRITE SetTabBorder3D)
    Q_PROPERTY(pelmora::TColor TabBorderColor READ TabBorderColor WRITE SetTabBorderColor)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE SetTabHeight)
    Q_PROPERTY(pelmora::TColor TabHoverBorder READ TabHoverBorder WRITE SetTabHoverBorder)
    Q_PROPERTY(pelmora::TColor TabHoverColor READ TabHoverColor WRITE SetTabHoverColor)
    Q_PROPERTY(pelmora::TColor TabHoverColorTo READ TabHoverColorTo WRITE SetTabHoverColorTo)
    Q_PROPERTY(pelmora::pages::TTabMargin* TabMargin READ TabMargin WRITE SetTabMargin)
    Q_PROPERTY(int TabOverlap READ TabOverlap WRITE SetTabOverlap)
    Q_PROPERTY(pelmora::pages::TTabPosition TabPosition READ TabPosition WRITE SetTabPosition)
    Q_PROPERTY(bool TabSheet3D READ TabSheet3D WRITE SetTabSheet3D)
    Q_PROPERTY(pelmora::TColor TabSheetBorderColor READ TabSheetBorderColor WRITE SetTabSheetBorderColor)
    Q_PROPERTY(bool TabSplitLine READ TabSplitLine WRITE SetTabSplitLine)
    Q_PROPERTY(pelmora::pages::TTabStyle TabStyle READ TabStyle WRITE SetTabStyle)
    Q_PROPERTY(int TabWidth READ TabWidth WRITE SetTabWidth)
    Q_PROPERTY(QString Version READ Version)

public:
    struct TClosedPage {
        QString Name;
        QPointer<TKitTabSheet> Page;
    };

    explicit TKitPageControl(QWidget* parent = nullptr);
    ~TKitPageControl() override;

    bool FreeOnClose = false;
    bool ShowFocus = false;
    /// Colours the caption under the mouse on tabs with 3-D borders.
    bool HotTrack = false;

    /// The two vetoes, in the order in which they are asked.
    std::function<void(int fromPage, int toPage, bool& allowChange)> OnCanChange;
    std::function<void(bool& allowChange)> OnChanging;
    /// Draws a tab's background, image and caption in the control's place.
    std::function<void(TCanvas& canvas, int pageIndex, const TRect& rect, bool active)> OnDrawTab;
    /// Chooses the image of a tab with 3-D borders.
    std::function<void(int tabIndex, int& imageIndex)> OnGetImageIndex;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TKitTabSheet* Pages(int index) const;
    TKitTabSheet* ActivePage() const { return activePage_; }
    /// Another control's page and one whose `TabEnable` is off are ignored.
    void SetActivePage(TKitTabSheet* page);
    int ActivePageIndex() const { return IndexOfPage(activePage_); }
    int TabIndex() const { return IndexOfTab(activePage_); }
    void SetTabIndex(int value);
    /// The search wraps round, and comes to `current` last.
    TKitTabSheet* FindNextPage(const TKitTabSheet* current, bool forward, bool visibleOnly) const;
    void SelectNextPage(bool forward);
    /// Activates the page that is, or holds, the control.
    void ShowControl(const QWidget& control);
    /// Pages closed by their button and not freed. They can be attached again, and else die with the control.
    const std::vector<TClosedPage>& ClosedPages() const { return closedPages_; }

    int TabCount() const { return static_cast<int>(tabs_.size()); }
    /// Null for an index without a tab.
    TKitTabSheet* PageOfTab(int tabIndex) const;
    int GetImageIndex(int tabIndex) const;
    const TTabLayout& TabLayout() const { return layout_; }
    /// The page whose tab lies at the point, or -1.
    int PageIndexAt(QPoint point) const { return IndexOfPage(PageOfTab(layout_.IndexOfTabAt(point))); }
    /// Empty for a page without a tab.
    TRect TabRectOfPage(int pageIndex) const { return TabRectOf(Pages(pageIndex)); }
    TKitTabSheet* HoverPage() const { return hoverPage_; }
    /// Of the active page's close button.
    TCloseButtonState CloseButtonState() const;
    /// Where the close button of a tab lies, before `LowerActive` moves its picture.
    TRect CloseBox(const TRect& tab) const;

    TTabPosition TabPosition() const { return strip_.Position; }
    void SetTabPosition(TTabPosition value) { UpdateTabs(strip_.Position, value); }
    bool MultiLine() const { return strip_.MultiLine; }
    void SetMultiLine(bool value) { UpdateTabs(strip_.MultiLine, value); }
    bool RaggedRight() const { return strip_.RaggedRight; }
    void SetRaggedRight(bool value) { UpdateTabs(strip_.RaggedRight, value); }
    bool ScrollOpposite() const { return strip_.ScrollOpposite; }
    void SetScrollOpposite(bool value) { UpdateTabs(strip_.ScrollOpposite, value); }
    /// With 0 the tabs are as large as their contents need.
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int value) { UpdateTabs(tabHeight_, value); }
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int value) { UpdateTabs(tabWidth_, value); }
    TTabMargin* TabMargin() const { return tabMargin_; }
    void SetTabMargin(const TTabMargin* value);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value);
    TFont ActiveFont() const { return activeFont_; }
    void SetActiveFont(const TFont& value) { UpdateTabs(activeFont_, value); }
    /// Plain bevelled tabs, to which none of the colours, bitmaps, margins and close buttons apply.
    bool TabBorder3D() const { return tabBorder3D_; }
    void SetTabBorder3D(bool value) { UpdateTabs(tabBorder3D_, value); }

    /// A new default passes to the pages that have the old one.
    TColor DefaultTextColor() const { return defaultTextColor_; }
    void SetDefaultTextColor(TColor value)
    {
        SetDefault(defaultTextColor_, &TKitTabSheet::textColor_, value);
    }
    TColor DefaultTabColor() const { return defaultTabColor_; }
    void SetDefaultTabColor(TColor value) { SetDefault(defaultTabColor_, &TKitTabSheet::tabColor_, value); }
    TColor DefaultTabColorTo() const { return defaultTabColorTo_; }
    void SetDefaultTabColorTo(TColor value)
    {
        SetDefault(defaultTabColorTo_, &TKitTabSheet::tabColorTo_, value);
    }

    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor value) { Update(activeColor_, value); }
    TColor ActiveColorTo() const { return activeColorTo_; }
    void SetActiveColorTo(TColor value) { Update(activeColorTo_, value); }
    /// `clNone` switches hover tracking off.
    TColor TabHoverColor() const { return tabHoverColor_; }
    void SetTabHoverColor(TColor value) { tabHoverColor_ = value; }
    TColor TabHoverColorTo() const { return tabHoverColorTo_; }
    void SetTabHoverColorTo(TColor value) { tabHoverColorTo_ = value; }
    TColor TabHoverBorder() const { return tabHoverBorder_; }
    void SetTabHoverBorder(TColor value) { tabHoverBorder_ = value; }
    TColor TabBorderColor() const { return tabBorderColor_; }
    void SetTabBorderColor(TColor value) { Update(tabBorderColor_, value); }
    TColor TabSheetBorderColor() const { return tabSheetBorderColor_; }
    void SetTabSheetBorderColor(TColor value) { Update(tabSheetBorderColor_, value); }
    TColor TabBackGroundColor() const { return tabBackGroundColor_; }
    void SetTabBackGroundColor(TColor value) { Update(tabBackGroundColor_, value); }

    QImage TabBackGround() const { return tabBackGround_; }
    void SetTabBackGround(const QImage& value) { Update(tabBackGround_, value); }
    QImage TabBackGroundActive() const { return tabBackGroundActive_; }
    void SetTabBackGroundActive(const QImage& value) { Update(tabBackGroundActive_, value); }
    QImage CloseGlyph() const { return closeGlyph_; }
    void SetCloseGlyph(const QImage& value) { Update(closeGlyph_, value); }

    TTabStyle TabStyle() const { return tabStyle_; }
    void SetTabStyle(TTabStyle value) { Update(tabStyle_, value); }
    bool TabSheet3D() const { return tabSheet3D_; }
    void SetTabSheet3D(bool value) { Update(tabSheet3D_, value); }
    bool TabSplitLine() const { return tabSplitLine_; }
    void SetTabSplitLine(bool value);
    bool RoundEdges() const { return roundEdges_; }
    void SetRoundEdges(bool value) { Update(roundEdges_, value); }
    int LowerActive() const { return lowerActive_; }
    void SetLowerActive(int value) { Update(lowerActive_, value); }
    /// From 0 to 15.
    int TabOverlap() const { return tabOverlap_; }
    void SetTabOverlap(int value);

    QString Version() const;

Q_SIGNALS:
    void OnChange();

protected:
    void Paint(TCanvas& canvas) override;
    void AlignControls(TRect area) override;
    void FontChanged() override { MeasureTabs(); }
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) override;
    void MouseLeave() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class TKitTabSheet;

    struct TTab {
        TKitTabSheet* Page;
        int Length = 0;
        /// Qt's id of the caption's hot key, or 0.
        int Shortcut = 0;
    };

    template <class T>
    void UpdateTabs(T& field, const T& value)
    {
        if (Store(field, value))
            MeasureTabs();
    }
    void SetDefault(TColor& field, TColor TKitTabSheet::*pageField, TColor value);

    int IndexOfPage(const TKitTabSheet* page) const;
    int IndexOfTab(const TKitTabSheet* page) const;
    void InsertPage(TKitTabSheet& page);
    void RemovePage(TKitTabSheet& page);
    void MovePage(int from, int to);
    void InsertTab(TKitTabSheet& page);
    void DeleteTab(TKitTabSheet& page);
    void EraseTab(int tabIndex);
    void UpdateTabText(TKitTabSheet& page);
    TKitTabSheet* NextEnabledPage(const TKitTabSheet& page) const;

    void MeasureTabs();
    void MeasureTab(const TKitTabSheet* page);
    int TabLength(const TKitTabSheet& page) const;
    int RowHeight() const;
    void ArrangeTabs();
    void ScrollTabs(int step);
    void ApplyLayout();
    TRect TabRectOf(const TKitTabSheet* page) const;

    void CreateKeysAndArrows();
    void SelectPage(TKitTabSheet* page);
    bool CanChange(const TKitTabSheet& target);
    void Change();
    bool IsOnCloseButton(QPoint point) const;
    void CloseActivePage();
    void SetHoverPage(TKitTabSheet* page);
    void SetCloseHot(bool hot);

    std::vector<TKitTabSheet*> pages_;
    std::vector<TTab> tabs_;
    std::vector<TClosedPage> closedPages_;
    TKitTabSheet* activePage_ = nullptr;
    TKitTabSheet* hoverPage_ = nullptr;
    bool closeHot_ = false;
    bool closePressed_ = false;

    TTabStrip strip_;
    TTabLayout layout_;
    std::array<QToolButton*, 2> arrows_ = {};
    TTabMargin* tabMargin_;
    QPointer<TImageList> images_;
    TFont activeFont_;
    int tabHeight_ = 0;
    int tabWidth_ = 0;

    TColor defaultTextColor_ = clBlack;
    TColor defaultTabColor_ = clBtnFace;
    TColor defaultTabColorTo_ = clNone;
    TColor activeColor_ = clBtnFace;
    TColor activeColorTo_ = clNone;
    TColor tabHoverColor_ = clNone;
    TColor tabHoverColorTo_ = clNone;
    TColor tabHoverBorder_ = clNone;
    TColor tabBorderColor_ = clGray;
    TColor tabSheetBorderColor_ = clGray;
    TColor tabBackGroundColor_ = clBtnFace;
    QImage tabBackGround_;
    QImage tabBackGroundActive_;
    QImage closeGlyph_;
    TTabStyle tabStyle_ = tsClassic;
    int lowerActive_ = 2;
    int tabOverlap_ = 0;
    bool tabBorder3D_ = false;
    bool tabSheet3D_ = false;
    bool tabSplitLine_ = false;
    bool roundEdges_ = false;
};

} // namespace pelmora::pages
