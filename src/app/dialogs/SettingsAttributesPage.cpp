#include "app/dialogs/SettingsAttributesPage.h"

#include "app/dialogs/SettingsControls.h"
#include "storage/ClassZTTextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace pelmora {

namespace {

constexpr int kMaxCaptionLength = 15;
constexpr int kMaxLines = 30;
constexpr int kFewestAttributes = 3;

} // namespace

TSettingsAttributesPage::TSettingsAttributesPage(TAttributes& attributes)
    : TSettingsListPage(attributes, {u"attribute"_qs, "ListBoxAttributes", "ButtonAddAttribute",
                                     "ButtonDeleteAttribute", "ScrollBox1"})
{
    setObjectName(u"TabAttributes"_qs);
    name_ = AddReadOnlyRow(Form(), u"Name"_qs, "EditAttributeName");
    type_ = Named<QComboBox>("ComboAttributeType");
    Form().addRow(u"Data type"_qs, type_);
    caption_ = AddEditRow(Form(), u"Caption"_qs, "EditAttributeCaption");
    visible_ = AddCheckRow(Form(), u"Visible"_qs, "CheckAttributeVisible");
    lines_ = AddSpinRow(Form(), u"Lines"_qs, "SpinEditAttributeLines", 1, kMaxLines);
    print_ = AddCheckRow(Form(), u"Print"_qs, "CheckAttributePrint");
    printSeparator_ = Named<QComboBox>("ComboPrintSeparator");
    printSeparator_->addItems({u"line break"_qs, u"comma \",\""_qs, u"dash \"-\""_qs, u"semicolon \";\""_qs,
                               u"slash \"/\""_qs, u"space \" \""_qs});
    Form().addRow(u"Print separator"_qs, printSeparator_);
    // The other rows stay in place when this one is hidden.
    QWidget* label = Form().labelForField(printSeparator_);
    QSizePolicy keepsRoom = label->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    label->setSizePolicy(keepsRoom);

    Bind(type_, &QComboBox::currentIndexChanged, &TAttribute::Type,
         [](const QComboBox& combo) { return ToBytes(combo.currentText()); });
    Bind(caption_, &QLineEdit::textChanged, &TAttribute::Caption, SingleLineText);
    Bind(visible_, &QCheckBox::toggled, &TAttribute::Visible, &QCheckBox::isChecked);
    Bind(lines_, &QSpinBox::valueChanged, &TAttribute::Lines, &QSpinBox::value);
    Bind(print_, &QCheckBox::toggled, &TAttribute::Printable, &QCheckBox::isChecked);
    Bind(printSeparator_, &QComboBox::currentIndexChanged, &TAttribute::PrintSep, &QComboBox::currentIndex);
    Connect(print_, &QCheckBox::toggled, this, &TSettingsAttributesPage::ShowPrintSeparator);
    type_->installEventFilter(this);
}

/// The data type is chosen with the arrow keys or the mouse, never by typing its first letter.
bool TSettingsAttributesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != type_ || event->type() != QEvent::KeyPress)
        return TSettingsListPage::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool jumps = key.key() == Qt::Key_Home || key.key() == Qt::Key_End || key.key() == Qt::Key_PageUp ||
                       key.key() == Qt::Key_PageDown;
    const bool types = !key.text().isEmpty() && key.text().front().isPrint() &&
                       !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return jumps || types;
}

const TAttribute* TSettingsAttributesPage::FindUnreadableCaption() const
{
    for (const TAttribute& attribute : List())
        if (!attribute.CaptionReadsBack())
            return &attribute;
    return nullptr;
}

void TSettingsAttributesPage::EditCaptionOf(const TAttribute& attribute)
{
    Select(List().IndexOf(&attribute));
    caption_->setFocus();
    caption_->selectAll();
}

void TSettingsAttributesPage::ShowDetails(const TAttribute& attribute)
{
    name_->setText(ToShownText(NormaliseName(attribute.Name)));
    ShowType(ToQString(attribute.Type));
    SetLimitedText(*caption_, attribute.Caption, kMaxCaptionLength);
    visible_->setChecked(attribute.Visible);
    lines_->setValue(attribute.Lines);
    print_->setChecked(attribute.Printable);
    printSeparator_->setCurrentIndex(attribute.PrintSepIsLineBreak() ? 0 : attribute.PrintSep);
    ShowPrintSeparator();
}

/// A book file gives types back in lower case, and may hold one that the list does not offer.
void TSettingsAttributesPage::ShowType(const QString& type)
{
    QStringList types{u"date"_qs, u"mail"_qs, u"fax"_qs, u"phone"_qs,
                      u"text"_qs, u"WWW"_qs,  u"FTP"_qs, u"file"_qs};
    if (!types.contains(type, Qt::CaseInsensitive))
        types << type;
    types.sort(Qt::CaseInsensitive);
    type_->clear();
    type_->addItems(types);
    type_->setCurrentIndex(type_->findText(type, Qt::MatchFixedString));
}

void TSettingsAttributesPage::ShowPrintSeparator()
{
    printSeparator_->setVisible(print_->isChecked());
    Form().labelForField(printSeparator_)->setVisible(print_->isChecked());
}

QString TSettingsAttributesPage::DeleteRefusal(const TAttribute&) const
{
    return List().Count() > kFewestAttributes ? QString()
                                              : u"Can not remove attribute:\rNot enough attributes left."_qs;
}

} // namespace pelmora
