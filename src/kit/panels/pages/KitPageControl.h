#pragma once

#include "kit/panels/pages/KitTabSheet.h"
#include "kit/panels/pages/TabDrawing.h"
#include "kit/panels/pages/TabLayout.h"
#include "kit/panels/pages/TabMargin.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Property.h"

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
    Q_PROPERTY(pelmora::pages::TKitTabSheet* ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(pelmora::TColor DefaultTabColor READ DefaultTabColor WRITE SetDefaultTabColor)
    Q_PROPERTY(pelmora::TColor DefaultTabColorTo READ DefaultTabColorTo WRITE SetDefaultTabColorTo)
    Q_PROPERTY(pelmora::TColor DefaultTextColor READ DefaultTextColor WRITE SetDefaultTextColor)
    Q_PROPERTY(bool FreeOnClose MEMBER FreeOnClose)
    Q_PROPERTY(bool HotTrack MEMBER HotTrack)
    Q_PROPERTY(pelmora::TImageList* Images READ Images WRITE SetImages)
    Q_PROPERTY(bool ShowFocus MEMBER ShowFocus)
    Q_PROPERTY(pelmora::pages::TTabMargin* TabMargin READ TabMargin WRITE SetTabMargin)
    Q_PROPERTY(int TabOverlap READ TabOverlap WRITE SetTabOverlap)
    Q_PROPERTY(bool TabSplitLine READ TabSplitLine WRITE SetTabSplitLine)
    Q_PROPERTY(QString Version READ Version)

    PELMORA_FIELD_PROPERTY(pelmora::pages::TTabPosition, TabPosition, strip_.Position, UpdateTabs)
    PELMORA_FIELD_PROPERTY(bool, MultiLine, strip_.MultiLine, UpdateTabs)
    PELMORA_FIELD_PROPERTY(bool, RaggedRight, strip_.RaggedRight, UpdateTabs)
    PELMORA_FIELD_PROPERTY(bool, ScrollOpposite, strip_.ScrollOpposite, UpdateTabs)
    /// With 0 the tabs are as large as their contents need.
    PELMORA_PROPERTY(int, TabHeight, 0, UpdateTabs);
    PELMORA_PROPERTY(int, TabWidth, 0, UpdateTabs);
    PELMORA_PROPERTY(pelmora::TFont, ActiveFont, {}, UpdateTabs);
    /// Plain bevelled tabs, to which none of the colours, bitmaps, margins and close buttons apply.
    PELMORA_PROPERTY(bool, TabBorder3D, false, UpdateTabs);
    PELMORA_PROPERTY(pelmora::TColor, ActiveColor, clBtnFace, Update);
    PELMORA_PROPERTY(pelmora::TColor, ActiveColorTo, clNone, Update);
    /// `clNone` switches hover tracking off.
    PELMORA_PROPERTY(pelmora::TColor, TabHoverColor, clNone, Store);
    PELMORA_PROPERTY(pelmora::TColor, TabHoverColorTo, clNone, Store);
    PELMORA_PROPERTY(pelmora::TColor, TabHoverBorder, clNone, Store);
    PELMORA_PROPERTY(pelmora::TColor, TabBorderColor, clGray, Update);
    PELMORA_PROPERTY(pelmora::TColor, TabSheetBorderColor, clGray, Update);
    PELMORA_PROPERTY(pelmora::TColor, TabBackGroundColor, clBtnFace, Update);
    PELMORA_PROPERTY(QImage, TabBackGround, {}, Update);
    PELMORA_PROPERTY(QImage, TabBackGroundActive, {}, Update);
    PELMORA_PROPERTY(QImage, CloseGlyph, {}, Update);
    PELMORA_PROPERTY(pelmora::pages::TTabStyle, TabStyle, tsClassic, Update);
    PELMORA_PROPERTY(bool, TabSheet3D, false, Update);
    PELMORA_PROPERTY(bool, RoundEdges, false, Update);
    PELMORA_PROPERTY(int, LowerActive, 2, Update);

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

    /// Between these, tabs are measured but not laid out, nor the pages placed; the last `EndUpdate` does
    /// both once, so that adding many pages takes time in proportion to their number. Calls nest.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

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

    TTabMargin* TabMargin() const { return tabMargin_; }
    void SetTabMargin(const TTabMargin* value);
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* value);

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

    bool TabSplitLine() const { return tabSplitLine_; }
    void SetTabSplitLine(bool value);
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
    void MoveTab(int from, int to);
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

    TColor defaultTextColor_ = clBlack;
    TColor defaultTabColor_ = clBtnFace;
    TColor defaultTabColorTo_ = clNone;
    int tabOverlap_ = 0;
    bool tabSplitLine_ = false;
    int updateCount_ = 0;
    bool arrangePending_ = false;
    bool realignPending_ = false;
};

} // namespace pelmora::pages
