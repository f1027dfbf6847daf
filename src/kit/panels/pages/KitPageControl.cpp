#include "kit/panels/pages/KitPageControl.h"

#include "kit/panels/pages/TabPainter.h"
#include "platform/system/Exception.h"
#include "platform/ui/Strings.h"

#include <QToolButton>

#include <algorithm>

namespace pelmora::pages {

namespace {

constexpr std::uint32_t kVersion = 0x01050003;
constexpr int kMaxTabOverlap = 15;
/// What a tab adds to the length and to the height of its contents.
constexpr int kLengthPadding = 16;
constexpr int kHeightPadding = 5;
/// The least room between a caption and the end of its tab.
constexpr int kCaptionGap = 4;

} // namespace

TKitPageControl::TKitPageControl(QWidget* parent) : TControl(parent), tabMargin_(new TTabMargin(this))
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    CreateKeysAndArrows();
    connect(tabMargin_, &TTabMargin::OnChange, this, &TKitPageControl::MeasureTabs);
    SetActiveFont({.Name = u"Tahoma"_qs});
    SetFont(ActiveFont());
    SetBounds(0, 0, 289, 193);
}

TKitPageControl::~TKitPageControl()
{
    for (TKitTabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

TKitTabSheet* TKitPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return pages_[index];
}

TKitTabSheet* TKitPageControl::PageOfTab(int tabIndex) const
{
    return tabIndex >= 0 && tabIndex < TabCount() ? tabs_[tabIndex].Page : nullptr;
}

void TKitPageControl::EndUpdate()
{
    updateCount_ = std::max(0, updateCount_ - 1);
    if (updateCount_ > 0)
        return;
    if (std::exchange(arrangePending_, false)) {
        realignPending_ = false;
        ArrangeTabs();
    } else if (std::exchange(realignPending_, false)) {
        Realign();
    }
    Invalidate();
}

int TKitPageControl::IndexOfPage(const TKitTabSheet* page) const
{
    if (!page)
        return -1;
    const int hint = page->pageHint_;
    if (hint >= 0 && hint < PageCount() && pages_[hint] == page)
        return hint;
    const auto found = std::ranges::find(pages_, page);
    return found == pages_.end() ? -1 : page->pageHint_ = static_cast<int>(found - pages_.begin());
}

int TKitPageControl::IndexOfTab(const TKitTabSheet* page) const
{
    if (!page)
        return -1;
    const int hint = page->tabHint_;
    if (hint >= 0 && hint < TabCount() && tabs_[hint].Page == page)
        return hint;
    const auto found = std::ranges::find(tabs_, page, &TTab::Page);
    return found == tabs_.end() ? -1 : page->tabHint_ = static_cast<int>(found - tabs_.begin());
}

TKitTabSheet* TKitPageControl::FindNextPage(const TKitTabSheet* current, bool forward, bool visibleOnly) const
{
    const int count = PageCount();
    int index = IndexOfPage(current);
    if (index < 0)
        index = forward ? count - 1 : 0;
    for (int step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        if (!visibleOnly || pages_[index]->TabVisible())
            return pages_[index];
    }
    return nullptr;
}

TKitTabSheet* TKitPageControl::NextEnabledPage(const TKitTabSheet& page) const
{
    const int start = IndexOfPage(&page);
    for (int step = 1; step < PageCount(); ++step)
        if (TKitTabSheet* next = pages_[(start + step) % PageCount()];
            next->TabVisible() && next->TabEnable())
            return next;
    return nullptr;
}

void TKitPageControl::InsertPage(TKitTabSheet& page)
{
    page.pageHint_ = PageCount();
    pages_.push_back(&page);
    page.pageControl_ = this;
    if (page.TabVisible())
        InsertTab(page);
}

void TKitPageControl::RemovePage(TKitTabSheet& page)
{
    TKitTabSheet* next = NextEnabledPage(page);
    EraseTab(IndexOfTab(&page));
    if (const int index = IndexOfPage(&page); index >= 0)
        pages_.erase(pages_.begin() + index);
    page.pageControl_ = nullptr;
    SetActivePage(next);
}

void TKitPageControl::MovePage(int from, int to)
{
    TKitTabSheet* page = Pages(from);
    if (Pages(to) == page)
        return;
    const int tab = IndexOfTab(page);
    pages_.erase(pages_.begin() + from);
    pages_.insert(pages_.begin() + to, page);
    if (tab < 0)
        return;
    // The tab goes after the tabs of the pages now before it.
    const auto tabsBefore =
        std::count_if(pages_.begin(), pages_.begin() + to,
                      [this](const TKitTabSheet* other) { return IndexOfTab(other) >= 0; });
    MoveTab(tab, static_cast<int>(tabsBefore));
}

void TKitPageControl::MoveTab(int from, int to)
{
    const TTab tab = tabs_[from];
    tabs_.erase(tabs_.begin() + from);
    tabs_.insert(tabs_.begin() + to, tab);
    ArrangeTabs();
}

void TKitPageControl::InsertTab(TKitTabSheet& page)
{
    const int pageIndex = IndexOfPage(&page);
    // Behind the last page every tab is one of the pages before it.
    const auto before = pageIndex == PageCount() - 1
                            ? TabCount()
                            : std::count_if(pages_.begin(), pages_.begin() + pageIndex,
                                            [](const TKitTabSheet* other) { return other->TabVisible(); });
    page.tabHint_ = static_cast<int>(before);
    tabs_.insert(tabs_.begin() + before, {&page});
    UpdateTabText(page);
    if (!activePage_)
        SetActivePage(&page);
}

void TKitPageControl::DeleteTab(TKitTabSheet& page)
{
    const int index = IndexOfTab(&page);
    EraseTab(index);
    if (&page != activePage_)
        return;
    TKitTabSheet* neighbour = PageOfTab(std::min(index, TabCount() - 1));
    SetActivePage(neighbour && neighbour->TabEnable() ? neighbour : NextEnabledPage(page));
}

void TKitPageControl::EraseTab(int tabIndex)
{
    if (tabIndex < 0)
        return;
    if (tabs_[tabIndex].Shortcut != 0)
        releaseShortcut(tabs_[tabIndex].Shortcut);
    tabs_.erase(tabs_.begin() + tabIndex);
    hoverPage_ = nullptr;
    ArrangeTabs();
}

void TKitPageControl::UpdateTabText(TKitTabSheet& page)
{
    const int index = IndexOfTab(&page);
    if (index < 0)
        return;
    int& shortcut = tabs_[index].Shortcut;
    if (shortcut != 0)
        releaseShortcut(shortcut);
    shortcut = grabShortcut(QKeySequence::mnemonic(page.Caption()));
    MeasureTab(&page);
    ArrangeTabs();
}

void TKitPageControl::SetActivePage(TKitTabSheet* page)
{
    if (page == activePage_ || (page && (page->PageControl() != this || !page->TabEnable())))
        return;
    const TKitTabSheet* previous = std::exchange(activePage_, page);
    closeHot_ = closePressed_ = false;
    MeasureTab(previous);
    MeasureTab(page);
    ArrangeTabs();
    if (!page)
        return;
    const QWidget* focused = window()->focusWidget();
    const bool takesFocus = previous && focused && previous->isAncestorOf(focused);
    page->raise();
    page->show();
    // Hiding a page that holds the focus would pass it to some control beyond the pages.
    if (takesFocus)
        page->isEnabled() ? page->SelectFirst() : setFocus();
    for (TKitTabSheet* other : findChildren<TKitTabSheet*>(Qt::FindDirectChildrenOnly))
        if (other != activePage_ && other->Visible())
            other->hide();
}

void TKitPageControl::SetTabIndex(int value)
{
    if (value < TabCount())
        SetActivePage(PageOfTab(value));
}

void TKitPageControl::ShowControl(const QWidget& control)
{
    const auto holder =
        std::ranges::find_if(pages_, [&](QWidget* page) { return page->isAncestorOf(&control); });
    if (holder != pages_.end())
        SetActivePage(*holder);
}

int TKitPageControl::GetImageIndex(int tabIndex) const
{
    if (!OnGetImageIndex)
        return std::max(0, tabs_.at(tabIndex).Page->ImageIndex());
    int imageIndex = tabIndex;
    OnGetImageIndex(tabIndex, imageIndex);
    return imageIndex;
}

void TKitPageControl::SetDefault(TColor& field, TColor TKitTabSheet::*pageField, TColor value)
{
    for (TKitTabSheet* page : pages_)
        if (page->*pageField == field)
            page->*pageField = value;
    Update(field, value);
}

void TKitPageControl::SetTabMargin(const TTabMargin* value)
{
    if (!value)
        return;
    tabMargin_->Assign(*value);
    MeasureTabs();
}

void TKitPageControl::SetImages(TImageList* value)
{
    if (images_)
        disconnect(images_, nullptr, this, nullptr);
    images_ = value;
    if (value)
        connect(value, &TImageList::OnChange, this, &TKitPageControl::Invalidate);
    MeasureTabs();
}

void TKitPageControl::SetTabSplitLine(bool value)
{
    if (value && TabStyle() != tsClassic)
        throw Exception("TabSplitLine must be false when TabStyle is tsDotNet/tsHalden");
    Update(tabSplitLine_, value);
}

void TKitPageControl::SetTabOverlap(int value)
{
    Update(tabOverlap_, std::clamp(value, 0, kMaxTabOverlap));
}

QString TKitPageControl::Version() const
{
    return VersionText(kVersion);
}

int TKitPageControl::TabLength(const TKitTabSheet& page) const
{
    if (TabWidth() > 0)
        return TabWidth();
    const bool sideways = IsSideways(TabPosition());
    const int image = !images_ ? 0 : sideways ? images_->Height() : images_->Width();
    const QString caption = StripHotkey(page.Caption());
    if (TabBorder3D())
        return kLengthPadding + image + TextWidth(Font(), caption);

    const TFont font = &page == activePage_ ? ActiveFont() : Font();
    const int margins =
        (sideways ? tabMargin_->TopMargin() : tabMargin_->LeftMargin()) + tabMargin_->RightMargin();
    // The width text lacks the caption's end, which the padding does not always make up for.
    const int wholeCaption = CaptionIndent(page, TabPosition()) + TextWidth(font, caption) + kCaptionGap;
    return margins + image +
           std::max(kLengthPadding + TextWidth(font, StripHotkey(page.WidthText())), wholeCaption);
}

int TKitPageControl::RowHeight() const
{
    if (TabHeight() > 0)
        return TabHeight();
    const bool sideways = IsSideways(TabPosition());
    const int image = !images_ ? 0 : sideways ? images_->Width() : images_->Height();
    const int margin = TabBorder3D() ? 0 : sideways ? tabMargin_->LeftMargin() : tabMargin_->TopMargin();
    return std::max({TextHeight(Font()), TextHeight(ActiveFont()), image}) + margin + kHeightPadding;
}

void TKitPageControl::MeasureTab(const TKitTabSheet* page)
{
    if (const int index = IndexOfTab(page); index >= 0)
        tabs_[index].Length = TabLength(*page);
}

void TKitPageControl::MeasureTabs()
{
    for (TTab& tab : tabs_)
        tab.Length = TabLength(*tab.Page);
    strip_.RowHeight = RowHeight();
    ArrangeTabs();
}

void TKitPageControl::ArrangeTabs()
{
    if (updateCount_ > 0) {
        arrangePending_ = true;
        return;
    }
    strip_.ControlSize = size();
    strip_.Selected = TabIndex();
    strip_.Lengths.clear();
    for (const TTab& tab : tabs_)
        strip_.Lengths.push_back(tab.Length);
    strip_.FirstShown = FirstShownForSelected(strip_);
    ApplyLayout();
}

void TKitPageControl::ScrollTabs(int step)
{
    strip_.FirstShown += step;
    ApplyLayout();
}

void TKitPageControl::ApplyLayout()
{
    layout_ = LayOutTabs(strip_);
    strip_.FirstShown = std::clamp(strip_.FirstShown, 0, layout_.LastScrollStop);
    TRect place = layout_.Scroller;
    place.Right -= place.Width() / 2;
    for (QToolButton* arrow : arrows_) {
        arrow->setGeometry(place.ToQRect());
        arrow->setVisible(!place.IsEmpty());
        place = place.Offset(place.Width(), 0);
    }
    arrows_.front()->setEnabled(strip_.FirstShown > 0);
    arrows_.back()->setEnabled(strip_.FirstShown < layout_.LastScrollStop);
    Realign();
    Invalidate();
}

void TKitPageControl::AlignControls(TRect)
{
    if (updateCount_ > 0) {
        realignPending_ = true;
        return;
    }
    if (strip_.ControlSize != size())
        ArrangeTabs();
    TControl::AlignControls(layout_.DisplayRect());
}

TRect TKitPageControl::TabRectOf(const TKitTabSheet* page) const
{
    const int index = IndexOfTab(page);
    return index < 0 || index >= std::ssize(layout_.Tabs) ? TRect() : layout_.Tabs[index];
}

void TKitPageControl::Paint(TCanvas& canvas)
{
    canvas.FillRect(ClientRect(), Color());
    // The tabs have not been laid out yet; the end of the update paints them.
    if (updateCount_ > 0)
        return;
    TabBorder3D() ? PaintBevelledTabs(*this, canvas) : PaintTabs(*this, canvas);
}

} // namespace pelmora::pages
