#include "kit/toolbars/glow/KitGlowButton.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Strings.h"

namespace pelmora::glow {

TKitCustomGlowButton::TKitCustomGlowButton(QWidget* parent) : TControl(parent)
{
    // The click must come after the release has changed `Down`.
    ClickEvents = false;
    connect(&Picture_, &TPersistent::OnChange, this, &TKitCustomGlowButton::Refresh);
    connect(&DisabledPicture_, &TPersistent::OnChange, this, &TKitCustomGlowButton::Refresh);
    connect(&appearance_, &TPersistent::OnChange, this, &TControl::Invalidate);
    connect(&fadeTimer_, &QTimer::timeout, this, &TKitCustomGlowButton::StepFade);
    SetBounds(0, 0, 100, 41);
}

void TKitCustomGlowButton::SetAction(TAction* value)
{
    if (value != Action())
        actionLink_ = value ? std::make_unique<TKitGlowButtonActionLink>(*this, *value) : nullptr;
}

void TKitCustomGlowButton::SetCaption(const QString& value)
{
    if (!Store(caption_, value))
        return;
    releaseShortcut(acceleratorId_);
    acceleratorId_ = grabShortcut(QKeySequence::mnemonic(value));
    Refresh();
}

QString TKitCustomGlowButton::Version() const
{
    return VersionText(GetVersionNr());
}

void TKitCustomGlowButton::SetDown(bool value)
{
    if (style_ == bsCheck) {
        Update(down_, value);
        return;
    }
    value = value && groupIndex_ != 0;
    if (value == down_ || (down_ && !allowAllUp_))
        return;
    Update(down_, value);
    if (down_)
        TellGroup();
}

void TKitCustomGlowButton::SetGroupIndex(int value)
{
    if (Store(groupIndex_, value))
        TellGroup();
}

void TKitCustomGlowButton::SetAllowAllUp(bool value)
{
    if (Store(allowAllUp_, value))
        TellGroup();
}

void TKitCustomGlowButton::TellGroup()
{
    if (groupIndex_ == 0 || !parentWidget())
        return;
    for (auto* member : parentWidget()->findChildren<TKitCustomGlowButton*>(Qt::FindDirectChildrenOnly)) {
        if (member == this || member->groupIndex_ != groupIndex_)
            continue;
        if (down_)
            member->Update(member->down_, false);
        member->allowAllUp_ = allowAllUp_;
    }
}

void TKitCustomGlowButton::Click()
{
    // A handler may destroy the button, or end the dialog with a result of its own.
    const QPointer form = qobject_cast<TForm*>(window());
    const QPointer action = Action();
    const TModalResult result = ModalResult();
    // Running a checkable action toggles it, but the down member of a group stays down when it is pressed
    // again, and so its action stays checked.
    const bool staysDown = down_ && style_ == bsButton && groupIndex_ != 0 && !allowAllUp_;
    TControl::Click();
    if (action && staysDown && action->isCheckable() && action->isChecked() && action->isEnabled())
        Q_EMIT action->triggered(true);
    else if (action)
        action->trigger();
    if (result != mrNone && form && form->isVisible())
        form->SetModalResult(result);
}

void TKitCustomGlowButton::ApplyStyleCode(std::uint8_t code)
{
    appearance_.ApplyStyleCode(code);
    Invalidate();
}

void TKitCustomGlowButton::Refresh()
{
    Invalidate();
    if (!AutoSize())
        return;
    const QSize content = MeasureContent(Content());
    SetBounds(Left(), Top(),
              3 * Spacing() + content.width() + 2 * MarginHorz() + 2 + (dropDownButton_ ? kDropDownSize : 0),
              2 * Spacing() + content.height() + 2 * MarginVert());
}

TButtonState TKitCustomGlowButton::State() const
{
    if (down_ && style_ == bsCheck)
        return stDown;
    if (!isEnabled())
        return stDisabled;
    if (down_ && groupIndex_ != 0)
        return stLatched;
    return held_ ? stDown : stUp;
}

bool TKitCustomGlowButton::IsFocusedHot() const
{
    return hasFocus() && (FocusType() == ftHot || FocusType() == ftHotBorder);
}

TGlowLook TKitCustomGlowButton::Look() const
{
    return ChooseLook(appearance_, {.State = State(),
                                    .Style = style_,
                                    .LooksDisabled = !isEnabled() && ShowDisabled(),
                                    .Hover = hover_,
                                    .Pressed = pressed_,
                                    .HeldSegment = Position() != bpStandalone && mouseDown_,
                                    .FocusedHot = IsFocusedHot(),
                                    .Transparent = Transparent(),
                                    .Fade = fade_});
}

TGlowContent TKitCustomGlowButton::Content()
{
    TGlowContent content{.Caption = ShowCaption() ? caption_ : QString(),
                         .Font = Font(),
                         .Enabled = isEnabled(),
                         .Picture = hover_ && !HotPicture_.Empty() ? &HotPicture_ : &Picture_,
                         .Images = hover_ && hotImages_ ? hotImages_ : images_,
                         .ImageIndex = ImageIndex(),
                         .ImageEnabled = isEnabled() || disabledImages_,
                         .Layout = layout_,
                         .Spacing = Spacing(),
                         .WordWrap = WordWrap(),
                         .Trimming = Trimming(),
                         .AntiAlias = AntiAlias()};
    if (!isEnabled() && disabledImages_)
        content.Images = disabledImages_;
    if (!isEnabled() && !DisabledPicture_.Empty())
        content.Picture = &DisabledPicture_;
    PrepareGlyph(content.Glyph);
    return content;
}

QRegion TKitCustomGlowButton::OuterCorners() const
{
    QRegion corners;
    for (const int y : {0, Height() - 1}) {
        if (Position() == bpStandalone || Position() == bpLeft)
            corners += QRect(0, y, 1, 1);
        if (Position() == bpStandalone || Position() == bpRight)
            corners += QRect(Width() - 1, y, 1, 1);
    }
    return corners;
}

void TKitCustomGlowButton::Paint(TCanvas& canvas)
{
    // The parent shows wherever nothing is painted.
    const bool seeThrough = Transparent() && !hot_;
    if (parentWidget() && !seeThrough)
        canvas.Painter().setClipRegion(QRegion(rect()) - OuterCorners());

    const TGlowLook look = Look();
    const bool down = State() == stDown;
    DrawGlowButtonBody(canvas, ClientRect(),
                       {.Colors = look.Colors,
                        .Content = Content(),
                        .DropDownButton = dropDownButton_,
                        .DropDownPosition = dropDownPosition_,
                        .DropDownDirection = ddDown,
                        .Split = dropDownSplit_ && look.HotOrDown,
                        .OverDropDown = overDropDown_ && (hover_ || mouseDown_),
                        .FocusFrame = hasFocus() && (FocusType() == ftBorder || FocusType() == ftHotBorder),
                        .SkipBackground = seeThrough && !IsFocusedHot() && !down,
                        .Hot = hot_,
                        .Position = Position(),
                        .SingleBorder = BorderStyle() == bsSingle,
                        .Rounded = Rounded()});
    DrawOverlay(canvas);
    Q_EMIT OnDrawButton(&canvas, ClientRect(), down ? gsDown : hot_ ? gsHot : gsNormal);
}

void TKitCustomGlowButton::StartFade(TGlowFade::TMode mode, int increment)
{
    fade_.Mode = mode;
    fade_.Increment = increment;
    if (!fadeTimer_.isActive())
        fadeTimer_.start(FadeInterval);
    Invalidate();
}

void TKitCustomGlowButton::StepFade()
{
    const TGlowLook shown = Look();
    const bool releasing = fade_.Mode == TGlowFade::fmPush && fade_.Increment < 0;
    if (fade_.Advance()) {
        Invalidate();
        return;
    }
    fadeTimer_.stop();
    if (releasing)
        pressed_ = held_;
    // Most fades end in the colours that stay.
    if (Look() != shown)
        Invalidate();
}

} // namespace pelmora::glow
