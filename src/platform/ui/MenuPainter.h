#pragma once

#include "platform/ui/MenuItem.h"

class QStyle;

namespace pelmora {

/// Measures and draws an owner-drawn menu.
class IMenuPainter {
public:
    /// Adjusts the size that is proposed for the item.
    virtual void MeasureItem(const TMenuItem& item, int& width, int& height) = 0;
    /// `area` encloses all items of the bar or the popup.
    virtual void DrawItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, const TRect& area,
                          TOwnerDrawState state) = 0;
    /// Runs before the items of a menu bar are drawn.
    virtual void DrawBar(TCanvas& canvas, const TRect& rect) = 0;
    /// Runs before the items of a popup are drawn. `barItem` is the item that it hangs from, or empty.
    virtual void DrawPopup(TCanvas& canvas, const TRect& rect, const TRect& barItem) = 0;

protected:
    ~IMenuPainter() = default;
};

/// The room between the edge of an owner-drawn popup and its items.
inline constexpr int kMenuFrameWidth = 2;

/// The font and the bar height of the desktop's menus.
TFont ScreenMenuFont();
int MenuBarHeight();

/// These give the item's own handlers precedence over the painter, and run them guarded.
QSize MeasureMenuItem(IMenuPainter& painter, const TMenuItem& item);
void DrawMenuItem(IMenuPainter& painter, const TMenuItem& item, TCanvas& canvas, const TRect& rect,
                  const TRect& area, TOwnerDrawState state);

/// Gives a menu widget the style of owner-drawn menus, or the application's again, and makes it lay its items
/// out anew. Under that style an item is as big as the rectangle of its style option.
void RestyleMenu(QWidget& menu, bool ownerDrawn);

} // namespace pelmora
