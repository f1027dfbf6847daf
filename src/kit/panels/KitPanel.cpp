#include "kit/panels/KitPanel.h"

#include "kit/panels/KitPanelGroup.h"
#include "kit/panels/VisualStyles.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Theme.h"

#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace pelmora::panels {

TCustomKitPanel::TCustomKitPanel(QWidget* parent) : TControl(parent)
{
    SetBounds(0, 0, 185, 41);
    SetFont({.Name = u"Tahoma"_qs});
    caption_->SetFont(Font().WithColor(caption_->Font().Color));

    Connect(caption_, &TPersistent::OnChange, this, &TCustomKitPanel::LayoutChanged);
    Connect(caption_, &TPanelCaption::OnShadeChange, this, [this] { shadeBitmap_ = {}; });
    Connect(caption_, &TPanelCaption::OnStateChange, this, &TCustomKitPanel::EndCollapsExpand);
    Connect(caption_, &TPanelCaption::OnPositionChange, this, [this] {
        UpdateAutoSize();
        LayoutChanged();
    });
    Connect(statusBar_, &TPersistent::OnChange, this, &TCustomKitPanel::LayoutChanged);
    Connect(background_, &TPersistent::OnChange, this, &TControl::Invalidate);
    Connect(autoSize_, &TPersistent::OnChange, this, &TCustomKitPanel::UpdateAutoSize);
    Connect(&TTheme::Current(), &TTheme::OnChange, this, &TControl::Invalidate);
}

TCustomKitPanel::~TCustomKitPanel()
{
    try {
        SavePosition();
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}

void TCustomKitPanel::Loaded()
{
    LoadPosition();
    loadSize_ = size();
    SetStyler(styler_);
}

void TCustomKitPanel::Assign(const TCustomKitPanel& source)
{
    // Setting one of the inherited values ends the inheritance, also in a source that is this panel.
    if (&source == this)
        return;
    AnchorHint = source.AnchorHint;
    AutoHideChildren = source.AutoHideChildren;
    background_->Assign(source.background_);
    SetBackgroundPosition(source.backgroundPosition_);
    SetBevelInner(source.bevelInner_);
    SetBevelOuter(source.bevelOuter_);
    SetBevelWidth(source.bevelWidth_);
    SetBorderColor(source.borderColor_);
    SetBorderShadow(source.borderShadow_);
    SetBorderStyle(source.borderStyle_);
    CanMove = source.CanMove;
    SetCanSize(source.canSize_);
    caption_->Assign(*source.caption_);
    CollapsColor = source.CollapsColor;
    CollapsDelay = source.CollapsDelay;
    CollapsSteps = source.CollapsSteps;
    SetColor(source.Color());
    SetColorTo(source.colorTo_);
    SetColorMirror(source.colorMirror_);
    SetColorMirrorTo(source.colorMirrorTo_);
    SetCursor(source.cursor_);
    setEnabled(source.isEnabled());
    SetFont(source.Font());
    FixedTop = source.FixedTop;
    FixedLeft = source.FixedLeft;
    FixedHeight = source.FixedHeight;
    FixedWidth = source.FixedWidth;
    FreeOnClose = source.FreeOnClose;
    SetHeight(source.Height());
    HelpContext = source.HelpContext;
    setToolTip(source.toolTip());
    Hover = source.Hover;
    HoverColor = source.HoverColor;
    HoverFontColor = source.HoverFontColor;
    SetImages(source.images_);
    SetParentColor(source.parentColor_);
    SetParentFont(source.ParentFont());
    SetPictureContainer(source.pictureContainer_);
    PopupMenu = source.PopupMenu;
    position_->Assign(*source.position_);
    statusBar_->Assign(*source.statusBar_);
    SetShadowColor(source.shadowColor_);
    SetShadowOffset(source.shadowOffset_);
    SetShowHint(source.ShowHint());
    SetParentShowHint(source.ParentShowHint());
    ShowMoveCursor = source.ShowMoveCursor;
    SetTabStop(source.TabStop());
    Tag = source.Tag;
    SetText(source.text_);
    SetTextVAlign(source.textVAlign_);
    SetURLColor(source.urlColor_);
    if (Visible() != source.Visible())
        setVisible(source.Visible());
}

void TCustomKitPanel::ApplySettings(const TKitPanelSettings& settings)
{
    AnchorHint = settings.AnchorHint();
    AutoHideChildren = settings.AutoHideChildren();
    SetBevelInner(settings.BevelInner());
    SetBevelOuter(settings.BevelOuter());
    SetBevelWidth(settings.BevelWidth());
    SetBorderColor(settings.BorderColor());
    SetBorderShadow(settings.BorderShadow());
    SetBorderStyle(settings.BorderStyle());
    SetBorderWidth(settings.BorderWidth());
    CanMove = settings.CanMove();
    SetCanSize(settings.CanSize());
    caption_->Assign(*settings.Caption());
    SetCollaps(settings.Collaps());
    CollapsColor = settings.CollapsColor();
    CollapsDelay = settings.CollapsDelay();
    CollapsSteps = settings.CollapsSteps();
    SetColor(settings.Color);
    SetColorTo(settings.ColorTo());
    SetColorMirror(settings.ColorMirror());
    SetColorMirrorTo(settings.ColorMirrorTo());
    SetCursor(settings.Cursor());
    SetFont(settings.Font());
    FixedTop = settings.FixedTop;
    FixedLeft = settings.FixedLeft;
    FixedHeight = settings.FixedHeight;
    FixedWidth = settings.FixedWidth;
    Hover = settings.Hover();
    HoverColor = settings.HoverColor();
    HoverFontColor = settings.HoverFontColor();
    SetIndent(settings.Indent());
    SetShadowColor(settings.ShadowColor);
    SetShadowOffset(settings.ShadowOffset);
    SetShowHint(settings.ShowHint);
    ShowMoveCursor = settings.ShowMoveCursor;
    statusBar_->Assign(*settings.StatusBar());
    SetTextVAlign(settings.TextVAlign());
    SetTopIndent(settings.TopIndent());
    SetURLColor(settings.URLColor());
}

void TCustomKitPanel::ChangeScale(int multiplier, int divisor)
{
    if (divisor == 0)
        return;
    const auto scaled = [=](int value) { return qRound(1.0 * value * multiplier / divisor); };
    const auto scaledFont = [=](TFont font) {
        font.SetSize(scaled(font.Size()));
        return font;
    };
    SetBounds(scaled(Left()), scaled(Top()), scaled(Width()), scaled(Height()));
    if (!ParentFont())
        SetFont(scaledFont(Font()));
    caption_->SetHeight(scaled(caption_->Height()));
    caption_->SetFont(scaledFont(caption_->Font()));
}

bool TCustomKitPanel::IsThemed() const
{
    return VisualStyles().ThemeActive();
}

QString TCustomKitPanel::Version() const
{
    return VersionText(0x01070600);
}

void TCustomKitPanel::SetStyler(TKitPanelStyler* value)
{
    styler_ = value;
    if (value)
        ApplySettings(*value->Settings());
}

void TCustomKitPanel::SetText(const QString& value)
{
    Update(text_, value);
    UpdateAutoSize();
}

void TCustomKitPanel::SetCursor(Qt::CursorShape value)
{
    cursor_ = value;
    ShowCursorFor(haClient);
}

void TCustomKitPanel::SetColor(TColor value)
{
    if (value == Color())
        return;
    parentColor_ = false;
    TControl::SetColor(value);
    for (auto* child : findChildren<TCustomKitPanel*>(Qt::FindDirectChildrenOnly))
        child->FollowParentColor();
}

void TCustomKitPanel::SetParentColor(bool value)
{
    parentColor_ = value;
    FollowParentColor();
}

void TCustomKitPanel::FollowParentColor()
{
    if (const auto* above = qobject_cast<TControl*>(parentWidget()); above && parentColor_) {
        SetColor(above->Color());
        parentColor_ = true;
    }
}

void TCustomKitPanel::LayoutChanged()
{
    Realign();
    update();
}

void TCustomKitPanel::UpdateParentGroup()
{
    if (auto* group = qobject_cast<TKitPanelGroup*>(parentWidget()))
        group->UpdateGroup();
}

QPoint TCustomKitPanel::InnerOrigin() const
{
    return borderStyle_ == bsSingle ? QPoint(2, 2) : QPoint();
}

TRect TCustomKitPanel::InnerRect() const
{
    return {0, 0, Width() - 2 * InnerOrigin().x(), Height() - 2 * InnerOrigin().y()};
}

THtmlOptions TCustomKitPanel::HtmlOptions(int hoverAnchor, bool wordWrap)
{
    return {.Images = images_,
            .PictureCache = &pictureCache_,
            .PictureContainer = pictureContainer_,
            .HoverAnchor = hoverAnchor,
            .HoverStyle = Hover,
            .WordWrap = wordWrap,
            .LineSpacing = lineSpacing_,
            .ShadowOffset = shadowOffset_,
            .URLColor = urlColor_,
            .HoverColor = HoverColor,
            .HoverFontColor = HoverFontColor,
            .ShadowColor = shadowColor_};
}

void TCustomKitPanel::AlignControls(TRect area)
{
    const QPoint origin = InnerOrigin();
    const int bevels = (bevelInner_ != bvNone) + (bevelOuter_ != bvNone);
    const int frame = borderWidth_ + bevels * bevelWidth_;
    area = area.Inflated(-origin.x() - frame, -origin.y() - frame);
    // The bars lie over the frame, so only a bar that reaches further in moves the children.
    const TRect inner = InnerRect().Offset(origin.x(), origin.y());
    if (CaptionAtTop()) {
        area.Top = std::max(area.Top, inner.Top + CaptionRoom());
        area.Bottom = std::min(area.Bottom, inner.Bottom - StatusBarRoom());
    } else {
        area.Left = std::max(area.Left, inner.Left + CaptionRoom());
        area.Right = std::min(area.Right, inner.Right - StatusBarRoom());
    }
    TControl::AlignControls(area);
}

bool TCustomKitPanel::event(QEvent* event)
{
    bool handled = false;
    switch (event->type()) {
    case QEvent::Paint: dirtyRect_ = static_cast<QPaintEvent*>(event)->rect(); break;
    case QEvent::ParentChange: FollowParentColor(); break;
    case QEvent::ChildAdded: static_cast<QChildEvent*>(event)->child()->installEventFilter(this); break;
    case QEvent::ChildRemoved: static_cast<QChildEvent*>(event)->child()->removeEventFilter(this); break;
    case QEvent::ToolTip: Guard([&] { handled = ShowAnchorHint(*static_cast<QHelpEvent*>(event)); }); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        Guard([&] { handled = isEnabled() && HandleMouse(*static_cast<QMouseEvent*>(event)); });
        break;
    default: break;
    }
    return handled || TControl::event(event);
}

bool TCustomKitPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Qt does not tell a parent that the mouse has gone over to a child, which inherits its cursor.
    if (event->type() == QEvent::Enter) {
        ClearHover();
        if (std::exchange(enteredAnchor_, std::nullopt))
            Q_EMIT OnAnchorExit({});
        ShowCursorFor(haClient);
    }
    return TControl::eventFilter(watched, event);
}

} // namespace pelmora::panels
