#include "app/dialogs/FSettings.h"

#include "app/dialogs/SettingsAttributesPage.h"
#include "app/dialogs/SettingsCategoriesPage.h"
#include "app/dialogs/SettingsControls.h"
#include "app/dialogs/SettingsDisplayPage.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace pelmora {

namespace {

enum { kGeneralPage, kCategoriesPage, kAttributesPage, kDisplayPage, kMiscPage };

constexpr int kMaxAttributesInTitle = 4;
constexpr QSize kFirstSize(500, 350);

int lastPage = kGeneralPage;

QGroupBox* CreateChoice(const QString& title, QRadioButton* first, QRadioButton* second, bool secondChosen)
{
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    column->addWidget(first);
    column->addWidget(second);
    (secondChosen ? second : first)->setChecked(true);
    return group;
}

} // namespace

TFormSettings::TFormSettings(QWidget* owner, TZirozuzOvez& document)
    : TForm(owner), FileTitle(document.FileTitle), CountListAtt(document.CountListAtt), document_(document),
      pages_(Named<QTabWidget>("PageControl", this)),
      categoriesPage_(new TSettingsCategoriesPage(CategoriesCopy, document.Entities)),
      attributesPage_(new TSettingsAttributesPage(AttributesCopy)),
      displayPage_(new TSettingsDisplayPage(document.Settings))
{
    setObjectName(u"FormSettings"_qs);
    setWindowTitle(u"Zirozuzovez Settings"_qs);
    CategoriesCopy.Assign(*Categories);
    AttributesCopy.Assign(*Attributes);
    categoriesPage_->FillList();
    attributesPage_->FillList();
    if (document.ReadOnly) {
        categoriesPage_->SetReadOnly();
        attributesPage_->SetReadOnly();
    }

    pages_->addTab(CreateGeneralPage(), u"General"_qs);
    pages_->addTab(categoriesPage_, u"Categories"_qs);
    pages_->addTab(attributesPage_, u"Attributes"_qs);
    pages_->addTab(displayPage_, u"Display options"_qs);
    pages_->addTab(CreateMiscPage(), u"Misc"_qs);
    auto* column = new QVBoxLayout(this);
    if (document.ReadOnly) {
        auto* note = Named<QLabel>("LabelReadOnly", u"This book is read-only: its title, categories and "
                                                    u"attributes can be looked at here, but not changed."_qs);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    column->addWidget(pages_);
    column->addWidget(CreateBottomPanel());
    resize(kFirstSize.expandedTo(minimumSizeHint()));
}

QWidget* TFormSettings::CreateGeneralPage()
{
    auto* page = Named<QWidget>("TabGeneral");
    auto* form = new QFormLayout(page);
    QLineEdit* title = AddEditRow(*form, u"File title"_qs, "EditFileTitle");
    // A line box holds a limited number of characters. A longer title is shown cut short and cannot be
    // edited, so that it is kept as it is rather than cut at the first key press.
    if (const QString whole = ToQString(FileTitle); whole.size() > title->maxLength()) {
        title->setText(ElideEnd(whole, title->maxLength() - 1));
        title->setReadOnly(true);
        title->setToolTip(u"This title is too long to be shown whole; it is kept as it is."_qs);
    } else {
        title->setText(whole);
    }
    Connect(title, &QLineEdit::textChanged, this, [this, title] {
        FileTitle = SingleLineText(*title);
        generalChanged_ = true;
    });
    QLineEdit* version = AddReadOnlyRow(*form, u"File version"_qs, "EditFileVersion");
    version->setText(ToShownText(document_.FileVersion));
    form->setRowVisible(version, false);

    QSpinBox* count = AddSpinRow(*form, u"Number of attributes in an item title"_qs,
                                 "SpinNumberOfAttributesInListbox", 1, kMaxAttributesInTitle);
    count->setValue(CountListAtt);
    title->setEnabled(!document_.ReadOnly);
    count->setEnabled(!document_.ReadOnly);
    Connect(count, &QSpinBox::valueChanged, this, [this](int value) {
        CountListAtt = value;
        generalChanged_ = true;
    });
    auto* explanation = new QLabel(
        u"This is the number of attributes which make up an item title (in the left pane of the main "
        u"screen).\n"
        "E.g. if you chose '2', only the first two attributes will be included in the item title."_qs);
    explanation->setContentsMargins(0, 0, 0, fontMetrics().height());
    form->addRow(explanation);

    radioIniFile_ = Named<QRadioButton>("RadioIniFile", u" an .ini file in the program's directory"_qs);
    form->addRow(CreateChoice(
        u"Store settings in..."_qs,
        Named<QRadioButton>("RadioRegistry", u" a file in your configuration folder (default)"_qs),
        radioIniFile_, document_.Settings.UseIniFile));
    return page;
}

QWidget* TFormSettings::CreateMiscPage()
{
    checkCopyNames_ = Named<QCheckBox>("CheckCopyAttributeNamesToClipboard",
                                       u"  Include attribute names when copy to clipboard"_qs);
    checkCopyNames_->setChecked(document_.Settings.CopyAttrNames);
    radioCallto_ = Named<QRadioButton>("RadioPhoneCallto", u"Use a VOIP program (such as Skype)"_qs);
    QGroupBox* phone = CreateChoice(
        u"Phone fields"_qs,
        Named<QRadioButton>("RadioPhoneDevice", u"Use the modem ($PELMORA_MODEM, else /dev/modem)"_qs),
        radioCallto_, document_.Settings.UseCallto());
    phone->setObjectName(u"RadioGroupPhoneFields"_qs);

    auto* page = Named<QWidget>("TabMisc");
    auto* column = new QVBoxLayout(page);
    column->addWidget(checkCopyNames_);
    column->addSpacing(fontMetrics().height());
    column->addWidget(phone);
    column->addStretch();
    return page;
}

QWidget* TFormSettings::CreateBottomPanel()
{
    auto* defaults = Named<QPushButton>("ButtonDefault", u"Default"_qs);
    defaults->hide();
    Connect(defaults, &QPushButton::clicked, displayPage_, &TSettingsDisplayPage::ResetToDefaults);
    Connect(pages_, &QTabWidget::currentChanged, defaults,
            [defaults](int page) { defaults->setVisible(page == kDisplayPage); });

    auto* panel = Named<QWidget>("PanelBottom", this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins({});
    row->addWidget(defaults);
    row->addStretch();
    row->addWidget(CreateEndButton(u"Cancel"_qs, mrCancel));
    row->addWidget(CreateEndButton(u"OK"_qs, mrOk));
    return panel;
}

/// Alt with the caption's first letter presses it.
QAbstractButton* TFormSettings::CreateEndButton(const QString& caption, TModalResult result)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(u"Button"_qs + caption);
    button->setDefault(result == mrOk);
    EndWith(button, result);
    QAction* action = addAction(caption, QKeySequence(u"Alt+"_qs + caption.front()));
    action->setObjectName(u"Action"_qs + caption);
    connect(action, &QAction::triggered, button, &QPushButton::click);
    return button;
}

TModalResult TFormSettings::ShowPage(bool attributes, bool categories, bool display)
{
    const int remembered = lastPage == kMiscPage ? kGeneralPage : lastPage;
    pages_->setCurrentIndex(attributes   ? kAttributesPage
                            : categories ? kCategoriesPage
                            : display    ? kDisplayPage
                                         : remembered);
    return ShowModal();
}

bool TFormSettings::CategoriesChanged() const
{
    return categoriesPage_->Changed();
}

bool TFormSettings::AttributesChanged() const
{
    return attributesPage_->Changed();
}

bool TFormSettings::DisplayChanged() const
{
    return displayPage_->Changed();
}

bool TFormSettings::FormCloseQuery(TModalResult result)
{
    if (result != mrOk)
        return true;
    // A number beyond its range is still only text in the box that has the focus.
    if (auto* spin = qobject_cast<QSpinBox*>(focusWidget()); spin && !spin->hasAcceptableInput())
        spin->interpretText();
    if (!CheckCaptions())
        return false;
    StorePreferences();
    return true;
}

bool TFormSettings::CheckCaptions()
{
    const TAttribute* unreadable = attributesPage_->FindUnreadableCaption();
    if (!unreadable)
        return true;
    pages_->setCurrentIndex(kAttributesPage);
    attributesPage_->EditCaptionOf(*unreadable);
    Beep();
    ShowMessage(ToQString(unreadable->Caption) +
                u" is not a valid caption:\rit would be taken for a tag of the address book file."_qs);
    return false;
}

void TFormSettings::StorePreferences()
{
    TZirozuzovezSettings& settings = document_.Settings;
    displayPage_->StoreInto(settings);
    settings.CopyAttrNames = checkCopyNames_->isChecked();
    settings.UseIniFile = radioIniFile_->isChecked();
    settings.SetPhoneType(radioCallto_->isChecked());
}

void TFormSettings::FormHide()
{
    lastPage = pages_->currentIndex();
}

} // namespace pelmora
