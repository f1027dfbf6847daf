#pragma once

#include "kit/toolbars/stylers/ToolBarStyler.h"
#include "platform/system/IniFiles.h"
#include "platform/ui/Canvas.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

/// What the dock panel, the toolbar, its buttons and its popups have in common.
namespace pelmora::toolbars {

inline constexpr std::uint32_t kToolBarVersion = 0x02060101;

/// A gradient, or a solid colour when `To` is not set, or nothing when `From` is not.
struct TFill {
    TColor From = clNone;
    TColor To = clNone;
    bool Horizontal = false;
    int Steps = 40;
};

TFill HotFill(const TButtonAppearance& appearance);
TFill DownFill(const TButtonAppearance& appearance);

void DrawFill(TCanvas& canvas, const TRect& rect, const TFill& fill);
/// The styler's background picture on a control of that size. A stretched one keeps within `content`.
void DrawBackGround(TCanvas& canvas, const TCustomKitToolBarStyler& styler, QSize size, const TRect& content);
/// A solid triangle whose base runs from `corner` to the right or downwards, and whose tip lies in the
/// direction `tip`.
void DrawTriangle(TCanvas& canvas, QPoint corner, int base, QPoint tip, TColor color);

/// Unlike `QWidget::setParent`, it leaves a visible widget visible.
void Reparent(QWidget& widget, QWidget* parent);
/// The part of the monitor nearest to the point that windows may cover.
TRect WorkAreaAt(QPoint screenPoint);
TRect ScreenRect(const QWidget& widget, const TRect& rect);

/// Null when persistence is off or lacks its key or section.
std::unique_ptr<TCustomIniFile> OpenStore(const TPersistence& persistence);
/// The numbers from `first` to `last` for which the section holds a value named `prefix`, the number and
/// `suffix`, in ascending order. A reader of a numbered list passes over a missing number; this spares it
/// the numbers up to a stored count that no value has.
std::vector<int> StoredNumbers(const TCustomIniFile& store, std::string_view section, std::string_view prefix,
                               std::string_view suffix, int first, int last);
/// For a destructor, which can neither throw nor ask: a failure is logged.
void SaveAtDestruction(const std::function<void()>& save);

} // namespace pelmora::toolbars
