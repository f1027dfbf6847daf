#include "app/dialogs/SettingsDisplayPage.h"

#include "app/dialogs/SettingsControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Persistent.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace pelmora {

namespace {

constexpr QSize kColorShapeSize(56, 20);

} // namespace

TSettingsDisplayPage::TSettingsDisplayPage(const TZirozuzovezSettings& settings)
{
    setObjectName(u"TabDisplayOptions"_qs);
    auto* form = new QFormLayout(this);
    boxHeight_ =
        AddSpinRow(*form, u"Attribute box height"_qs, "SpinAttributeBoxHeight",
                   TZirozuzovezSettings::kMinLineHeight, TZirozuzovezSettings::kMaxLineHeight, u"pixels"_qs);
    form->addRow(CreateFontGroup());

    const TMVSettingsStorageFont& font = settings.DisplayFont;
    ShowFont(MakeFont(ToQString(font.Name), font.Size, {}, font.Color.GetAsInteger()));
    boxHeight_->setValue(settings.LineHeight);
    changed_ = false;

    Connect(boxHeight_, &QSpinBox::valueChanged, this, [this] { changed_ = true; });
    Connect(fontName_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
    Connect(fontSize_, &QSpinBox::valueChanged, this, [this](int size) {
        changed_ = true;
        boxHeight_->setValue(TZirozuzovezSettings::ScaleByDPI(size));
    });
}

QWidget* TSettingsDisplayPage::CreateFontGroup()
{
    auto* group = new QGroupBox(u"Display font"_qs);
    auto* form = new QFormLayout(group);
    fontName_ = AddReadOnlyRow(*form, u"Font name"_qs, "EditAttributeFontName");
    fontSize_ = AddSpinRow(*form, u"Font size"_qs, "SpinAttributeFontSize",
                           TZirozuzovezSettings::kMinFontSize, TZirozuzovezSettings::kMaxFontSize);
    colorShape_ = Named<QFrame>("ShapeAttributeFontColor");
    colorShape_->setFrameShape(QFrame::Box);
    colorShape_->setFixedSize(kColorShapeSize);
    colorShape_->setAutoFillBackground(true);
    form->addRow(u"Font color"_qs, colorShape_);
    auto* button = Named<QPushButton>("ButtonAttributeFont", u"Edit &Font"_qs);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(QString(), button);
    Connect(button, &QPushButton::clicked, this, &TSettingsDisplayPage::EditFont);
    return group;
}

TFont TSettingsDisplayPage::ShownFont() const
{
    return MakeFont(fontName_->text(), fontSize_->value(), {}, color_);
}

void TSettingsDisplayPage::ShowFont(const TFont& font)
{
    fontName_->setText(font.Name);
    fontSize_->setValue(font.Size());
    changed_ |= Store(color_, font.Color);
    QPalette colors = colorShape_->palette();
    colors.setColor(colorShape_->backgroundRole(), ToQColor(color_));
    colorShape_->setPalette(colors);
}

void TSettingsDisplayPage::EditFont()
{
    if (const std::optional<TFont> font = ChooseFont(this, ShownFont()))
        ShowFont(*font);
}

void TSettingsDisplayPage::ResetToDefaults()
{
    if (MessageDlg(u"Set the display options to their default values?"_qs, mtConfirmation, {mrYes, mrNo}) !=
        mrYes)
        return;
    ShowFont(MakeFont(u"MS Sans Serif"_qs, 8, {}, clBlack));
    boxHeight_->setValue(TZirozuzovezSettings::DefaultLineHeight());
}

void TSettingsDisplayPage::StoreInto(TZirozuzovezSettings& settings) const
{
    TMVSettingsStorageFont& font = settings.DisplayFont;
    font.Name = ToBytes(fontName_->text());
    font.Size = fontSize_->value();
    font.Color.SetAsInteger(static_cast<int>(color_.Value));
    font.Valid = true;
    settings.LineHeight = boxHeight_->value();
}

} // namespace pelmora
