#include "kit/panels/KitPanel.h"

#include "platform/system/IniFiles.h"
#include "platform/ui/Application.h"
#include "platform/ui/Strings.h"

#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>

namespace pelmora::panels {

namespace {

/// Null when the position is not to be kept.
std::unique_ptr<TCustomIniFile> OpenStore(const TPanelPosition& position)
{
    if (!position.Save || position.Key.isEmpty() || position.Section.isEmpty())
        return nullptr;
    return OpenIniStore(position.Location == clRegistry, ToBytes(position.Key));
}

} // namespace

void TCustomKitPanel::SetWidth(int value)
{
    TControl::SetWidth(value);
    if (!collaps_ && !collapsing_ && !CaptionAtTop())
        FullHeight = Width();
}

void TCustomKitPanel::SetHeight(int value)
{
    TControl::SetHeight(value);
    if (!collaps_ && !collapsing_ && CaptionAtTop())
        FullHeight = Height();
}

void TCustomKitPanel::Resize()
{
    update();
    TControl::Resize();
    UpdateAutoSize();
}

void TCustomKitPanel::SetCollaps(bool value)
{
    if (value != collaps_)
        value ? Q_EMIT OnMinimize() : Q_EMIT OnMaximize();
    if (collapsing_)
        return;
    if (value != collaps_) {
        {
            const QScopedValueRollback collapsing(collapsing_, true);
            collaps_ = value;
            value ? Collapse() : Expand();
        }
        update();
        UpdateAutoSize();
        UpdateParentGroup();
    }
    EndCollapsExpand();
    Q_EMIT OnEndCollapsExpand();
}

void TCustomKitPanel::Collapse()
{
    FullHeight = Extent();
    ShowChildren(false);
    savedColor_ = Color();
    const int collapsed = caption_->Height() + StatusBarRoom() + (CaptionAtTop() ? 2 * borderWidth_ : 0);
    if (CollapsSteps > 0) {
        SetColor(CollapsColor);
        Animate(collapsed - Extent());
    }
    SetExtent(collapsed);
}

void TCustomKitPanel::Expand()
{
    if (CollapsSteps > 0) {
        SetColor(savedColor_);
        Animate(FullHeight - caption_->Height() - StatusBarRoom());
    }
    SetExtent(FullHeight);
    ShowChildren(true);
}

void TCustomKitPanel::Animate(int distance)
{
    const int steps = CollapsSteps;
    for (int step = 0; step < steps; ++step) {
        SetExtent(Extent() + distance / steps);
        UpdateParentGroup();
        ProcessMessages();
        QThread::msleep(std::max(CollapsDelay, 0));
    }
}

void TCustomKitPanel::ShowChildren(bool visible)
{
    if (!visible) {
        if (!AutoHideChildren)
            return;
        // Only what shows now is hidden and remembered, so that a child closed before stays closed.
        for (QWidget* child : ChildControls(*this))
            if (IsShownWithParent(*child)) {
                child->hide();
                hiddenChildren_ << child;
            }
        return;
    }
    // The children that the collapse hid come back even when a styler has cleared the option meanwhile.
    for (QWidget* child : std::exchange(hiddenChildren_, {}))
        if (child && child->parentWidget() == this)
            child->show();
}

void TCustomKitPanel::LoadPosition()
{
    const auto store = OpenStore(*position_);
    if (!store)
        return;
    const auto read = [&, section = ToBytes(position_->Section)](const char* name, int fallback) {
        return std::clamp(store->ReadInteger(section, name, fallback), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    };
    SetTop(read("Top", Top()));
    SetLeft(read("Left", Left()));
    SetHeight(read("Height", Height()));
    SetWidth(read("Width", Width()));
    SetCollaps(read("Collaps", 0) == 1);
    FullHeight = read("FullHeight", Height());
}

void TCustomKitPanel::SavePosition() const
{
    const auto store = OpenStore(*position_);
    if (!store)
        return;
    const std::pair<const char*, int> values[] = {
        {"Top", Top()},     {"Left", Left()},      {"Height", Height()}, {"FullHeight", FullHeight},
        {"Width", Width()}, {"Collaps", collaps_},
    };
    for (const auto& [name, value] : values)
        store->WriteInteger(ToBytes(position_->Section), name, value);
    store->UpdateFile();
}

void TCustomKitPanel::UpdateAutoSize()
{
    constexpr int kUnbounded = 65535;
    // Sizing to the text would undo a collapse, which is a resize too.
    if (!autoSize_->Enabled() || autoSizing_ || collaps_ || collapsing_)
        return;
    const QScopedValueRollback autoSizing(autoSizing_, true);

    const int bevels = 2 * bevelWidth_;
    const TRect room{0, 0, autoSize_->Width ? kUnbounded : Width() - bevels,
                     autoSize_->Height ? kUnbounded : Height() - bevels};
    const THtmlResult text = MeasureHtmlText(Font(), text_, room, HtmlOptions(-1, true));
    const int frame = 2 * borderWidth_ + bevels + 2 * InnerOrigin().x();
    const int bars = CaptionRoom() + StatusBarRoom();
    if (autoSize_->Width)
        SetWidth(text.Width + frame + indent_ + (CaptionAtTop() ? 0 : bars));
    if (autoSize_->Height)
        SetHeight(text.Height + frame + topIndent_ + (CaptionAtTop() ? bars : 0));
    UpdateParentGroup();
}

} // namespace pelmora::panels
