#include "kit/toolbars/toolbar/Support.h"

#include "kit/toolbars/stylers/Painting.h"
#include "platform/system/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <charconv>

namespace pelmora::toolbars {

TFill HotFill(const TButtonAppearance& appearance)
{
    return {appearance.ColorHot(), appearance.ColorHotTo(),
            appearance.GradientDirectionHot() == gdHorizontal};
}

TFill DownFill(const TButtonAppearance& appearance)
{
    return {appearance.ColorDown(), appearance.ColorDownTo(),
            appearance.GradientDirectionDown() == gdHorizontal};
}

void DrawFill(TCanvas& canvas, const TRect& rect, const TFill& fill)
{
    if (fill.From == clNone || fill.To == clNone)
        canvas.FillRect(rect, fill.From);
    else
        DrawGradient(canvas, fill.From, fill.To, fill.Steps, rect, fill.Horizontal);
}

void DrawBackGround(TCanvas& canvas, const TCustomKitToolBarStyler& styler, QSize size, const TRect& content)
{
    const QImage& picture = styler.BackGround();
    if (picture.isNull())
        return;
    switch (styler.BackGroundDisplay()) {
    case bdTile:
        for (int y = 1; y < size.height() - 2; y += picture.height())
            for (int x = 1; x < size.width() - 2; x += picture.width())
                canvas.Draw(x, y, picture);
        break;
    case bdCenter:
        canvas.Draw((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture);
        break;
    case bdStretch: canvas.StretchDraw(content.Inflated(-2, -2), picture); break;
    }
}

void DrawTriangle(TCanvas& canvas, QPoint corner, int base, QPoint tip, TColor color)
{
    const bool level = tip.x() == 0;
    for (; base > 0; base -= 2) {
        canvas.FillRect(Bounds(corner.x(), corner.y(), level ? base : 1, level ? 1 : base), color);
        corner += tip + (level ? QPoint(1, 0) : QPoint(0, 1));
    }
}

void Reparent(QWidget& widget, QWidget* parent)
{
    if (widget.parentWidget() == parent)
        return;
    const bool visible = IsShownWithParent(widget);
    widget.setParent(parent);
    if (visible && parent)
        widget.show();
}

std::vector<int> StoredNumbers(const TCustomIniFile& store, std::string_view section, std::string_view prefix,
                               std::string_view suffix, int first, int last)
{
    std::vector<int> numbers;
    for (const std::string& name : store.ValueNames(section)) {
        const std::string_view text(name);
        if (text.size() <= prefix.size() + suffix.size() || !StartsText(prefix, text) ||
            !SameText(suffix, text.substr(text.size() - suffix.size())))
            continue;
        const std::string_view digits =
            text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
        // The writer numbers "Name1", never "Name01" or "Name+1", and the reader asks for nothing else.
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() &&
            std::to_string(number) == digits && number >= first && number <= last)
            numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

TRect WorkAreaAt(QPoint screenPoint)
{
    const auto distance = [=](const QScreen* screen) {
        const QRect area = screen->geometry();
        const QPoint nearest(std::clamp(screenPoint.x(), area.left(), area.right()),
                             std::clamp(screenPoint.y(), area.top(), area.bottom()));
        return (screenPoint - nearest).manhattanLength();
    };
    return FromQRect(std::ranges::min(QGuiApplication::screens(), {}, distance)->availableGeometry());
}

TRect ScreenRect(const QWidget& widget, const TRect& rect)
{
    const QPoint origin = widget.mapToGlobal(QPoint());
    return rect.Offset(origin.x(), origin.y());
}

std::unique_ptr<TCustomIniFile> OpenStore(const TPersistence& persistence)
{
    if (!persistence.Enabled() || persistence.Key().isEmpty() || persistence.Section().isEmpty())
        return nullptr;
    return OpenIniStore(persistence.Location() == plRegistry, ToBytes(persistence.Key()));
}

void SaveAtDestruction(const std::function<void()>& save)
{
    try {
        save();
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}

} // namespace pelmora::toolbars
