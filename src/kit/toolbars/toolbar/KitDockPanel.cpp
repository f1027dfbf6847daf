#include "kit/toolbars/toolbar/KitDockPanel.h"

#include "kit/toolbars/menus/KitMenus.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"
#include "platform/ui/Strings.h"

#include <QScopedValueRollback>

#include <array>

namespace pelmora::toolbars {

namespace {

/// By `TDockAlign`.
constexpr std::array kAlignments = {alLeft, alTop, alRight, alBottom};

QWidget* CheckedParent(QWidget* parent)
{
    if (qobject_cast<TKitDockPanel*>(parent) || qobject_cast<TKitCustomToolBar*>(parent))
        throw Exception("Invalid Parent");
    return parent;
}

} // namespace

TKitDockPanel::TKitDockPanel(QWidget* parent)
    : TControl(CheckedParent(parent)), styler_(*this, [this] { StylerReplaced(); })
{
    connect(&Persistence_, &TPersistent::OnChange, this, &TKitDockPanel::PersistenceChanged);
    SetBounds(0, 0, parent ? parent->width() : Width(), MinimumSize());
    SetAlign(daTop);
}

TKitDockPanel::~TKitDockPanel()
{
    SaveAtDestruction([this] { SaveDockLayout(); });
    for (TKitCustomToolBar* toolBar : std::exchange(followers_, {})) {
        toolBar->FollowDock(nullptr);
        toolBar->ChooseStyler();
    }
}

void TKitDockPanel::SetParent(QWidget* parent)
{
    Reparent(*this, CheckedParent(parent));
    TControl::SetAlign(kAlignments[align_]);
}

QString TKitDockPanel::Version() const
{
    return VersionText(kToolBarVersion);
}

void TKitDockPanel::Loaded()
{
    if (std::exchange(loading_, false))
        BuildRows();
    LoadDockLayout();
    layoutBuilt_ = true;
    for (const auto& toolBar : QList<QPointer<TKitCustomToolBar>>(toolBars_.begin(), toolBars_.end()))
        if (toolBar)
            toolBar->Loaded();
}

// Each toolbar gets a new row and is then dragged to where it was put, which merges the rows.
void TKitDockPanel::BuildRows()
{
    const QScopedValueRollback building(buildingRows_, true);
    QList<TKitCustomToolBar*> sorted = toolBars_;
    std::ranges::stable_sort(sorted, {}, [this](const TKitCustomToolBar* toolBar) {
        return std::pair(Axis().Across(toolBar->pos()), Axis().Along(toolBar->pos()));
    });
    for (TKitCustomToolBar* toolBar : sorted) {
        const QPoint place = toolBar->pos();
        toolBar->Items().AdoptChildren();
        ToolBarVisibilityChanged(*toolBar);
        toolBar->SetBounds(place.x(), place.y(), toolBar->Width(), toolBar->Height());
    }
}

void TKitDockPanel::SetAlign(TDockAlign value)
{
    const bool turns = TAxis(value).Horizontal != Axis().Horizontal;
    align_ = value;
    for (TKitCustomToolBar* toolBar : toolBars_)
        toolBar->SetDockAlign(value);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setSizePolicy(Axis().Horizontal ? policy : policy.transposed());
    if (turns) {
        TControl::SetAlign(alNone);
        SetBounds(Left(), Top(), Height(), Width());
    }
    TControl::SetAlign(kAlignments[value]);
    rows_.UpdateRowRects();
}

void TKitDockPanel::SetAlign(TAlign value)
{
    if (const auto side = std::ranges::find(kAlignments, value); side != kAlignments.end())
        SetAlign(static_cast<TDockAlign>(side - kAlignments.begin()));
}

void TKitDockPanel::WriteMinimumSize(int& field, int value)
{
    if (value >= 1 && Store(field, value))
        rows_.UpdateRowRects();
}

void TKitDockPanel::WriteUseRunTimeHeight(bool& field, bool value)
{
    if (Store(field, value))
        rows_.UpdateRowRects();
}

void TKitDockPanel::SetThickness(int thickness)
{
    if (HeightIsLocked())
        return;
    TRect flat = Axis().Turn(BoundsRect());
    if ((align_ == daBottom || align_ == daRight) && thickness > flat.Height())
        flat.Top = flat.Bottom - thickness;
    flat.Bottom = flat.Top + thickness;
    SetBoundsOf(*this, Axis().Turn(flat));
}

void TKitDockPanel::Resize()
{
    rows_.UpdateRowRects();
    TControl::Resize();
}

int TKitDockPanel::FindRowForToolBar(const TKitCustomToolBar& toolBar) const
{
    for (int step = 0; step < rows_.Count(); ++step) {
        const int index = align_ == daLeft || align_ == daTop ? rows_.Count() - 1 - step : step;
        if (rows_.Items(index).CanAddToRow(toolBar))
            return index;
    }
    return -1;
}

bool TKitDockPanel::Refuses(const TKitCustomToolBar& toolBar) const
{
    return HeightIsLocked() && !toolBars_.contains(&toolBar) && FindRowForToolBar(toolBar) < 0;
}

void TKitDockPanel::DockToolBar(TKitCustomToolBar& toolBar)
{
    toolBars_ << &toolBar;
    PersistenceChanged();
    ToolBarVisibilityChanged(toolBar);
}

void TKitDockPanel::RemoveToolBar(const TKitCustomToolBar& toolBar)
{
    toolBars_.removeOne(&toolBar);
    rows_.RemoveToolBar(toolBar);
}

void TKitDockPanel::ToolBarVisibilityChanged(TKitCustomToolBar& toolBar)
{
    if (!toolBar.Visible())
        return rows_.RemoveToolBar(toolBar);
    if (loading_ || rows_.IndexOfToolBar(toolBar) >= 0)
        return;
    // A new row would lie outside a panel that cannot grow.
    if (const int row = FindRowForToolBar(toolBar); HeightIsLocked() && row >= 0)
        rows_.MoveToolBarToRow(toolBar, row);
    else
        rows_.MoveToolBarToNewRow(toolBar, rows_.Count());
}

void TKitDockPanel::PersistenceChanged()
{
    for (TKitCustomToolBar* toolBar : toolBars_) {
        toolBar->Persistence().SetEnabled(Persistence().Enabled());
        toolBar->Persistence().SetKey(Persistence().Key());
        toolBar->Persistence().SetLocation(Persistence().Location());
    }
}

void TKitDockPanel::SetToolBarStyler(TCustomKitToolBarStyler* value)
{
    if (value && value == ToolBarStyler())
        return;
    styler_.Use(value);
    StylerReplaced();
}

void TKitDockPanel::StylerReplaced()
{
    for (TKitCustomToolBar* toolBar : followers_)
        toolBar->SetParentStyler(toolBar->ParentStyler());
    StylerChanged(scMenuStyler);
}

void TKitDockPanel::StylerChanged(TStylerChange code)
{
    SetColor(CurrentStyler().DockColor().Color());
    if (code == scMenuStyler)
        SetPopupMenu(PopupMenu);
    update();
}

void TKitDockPanel::SetPopupMenu(QMenu* value)
{
    PopupMenu = value;
    if (auto* styled = qobject_cast<menus::TKitPopupMenu*>(value))
        styled->SetMenuStyler(&CurrentStyler().CurrentMenuStyler());
}

void TKitDockPanel::Paint(TCanvas& canvas)
{
    const TGradientBackground& color = CurrentStyler().DockColor();
    DrawFill(canvas, ClientRect(),
             {color.Color(), color.ColorTo(), color.Direction() == gdHorizontal, color.Steps()});
    DrawBackGround(canvas, CurrentStyler(), size(), ClientRect());
}

} // namespace pelmora::toolbars
