#include "app/dialogs/FSearch.h"

#include "app/dialogs/FrameCombo.h"
#include "model/ClassAttributes.h"
#include "model/ClassCategories.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

namespace {

/// The chosen position stays chosen when the new list has it.
template <class Definitions>
void FillCombo(QComboBox& combo, const QString& allCaption, const Definitions& definitions)
{
    const int chosen = combo.currentIndex();
    combo.clear();
    combo.addItem(allCaption);
    for (const auto& definition : definitions)
        combo.addItem(ToShownText(definition.Caption), QByteArray::fromStdString(definition.Name));
    combo.setCurrentIndex(chosen < combo.count() ? chosen : -1);
}

std::string ChosenName(const QComboBox& combo)
{
    return NormaliseName(combo.currentData().toByteArray().toStdString());
}

} // namespace

TFormSearch::TFormSearch(QWidget* owner) : TForm(owner)
{
    setObjectName(u"FormSearch"_qs);
    setWindowTitle(u"Find"_qs);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(CreateTopPanel());
    column->addWidget(CreateBottomPanel());
}

QWidget* TFormSearch::CreateTopPanel()
{
    auto* panel = Named<QWidget>("PanelTop", this);
    frame_ = Named<TFrameCombo>("FrameComboSearch", panel);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(new QLabel(u"Text to find"_qs));
    column->addWidget(frame_);
    return panel;
}

QWidget* TFormSearch::CreateBottomPanel()
{
    auto* panel = Named<QWidget>("PanelBottom", this);
    auto* find = Named<QPushButton>("ButtonFind", u"&Find"_qs, panel);
    buttonOptions_ = Named<QPushButton>("ButtonOptions", u"Show &options"_qs, panel);
    auto* close = Named<QPushButton>("ButtonClose", u"&Close"_qs, panel);
    find->setDefault(true);
    buttonOptions_->setAutoDefault(false);
    Connect(find, &QPushButton::clicked, this, &TFormSearch::ActionFindExecute);
    Connect(buttonOptions_, &QPushButton::clicked, this, &TFormSearch::ActionOptionsExecute);
    EndWith(close, mrCancel);

    auto* options = Named<QAction>("ActionOptions", this);
    options->setShortcut(u"Ctrl+O"_qs);
    Connect(options, &QAction::triggered, this, &TFormSearch::ActionOptionsExecute);
    addAction(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {find, buttonOptions_, close})
        buttons->addWidget(button);
    auto* column = new QVBoxLayout(panel);
    column->addLayout(buttons);
    column->addWidget(CreateOptionsPanel());
    return panel;
}

QWidget* TFormSearch::CreateOptionsPanel()
{
    panelOptions_ = Named<QWidget>("PanelOptions");
    comboCategories_ = Named<QComboBox>("ComboCategories");
    comboAttributes_ = Named<QComboBox>("ComboAttributes");
    // The window keeps its width, whatever the length of a caption.
    for (QComboBox* combo : {comboCategories_, comboAttributes_})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    checkFindAtStart_ = Named<QCheckBox>("CheckFindAtStartOfField", u" Find text at start of fields"_qs);
    checkMatchCase_ = Named<QCheckBox>("CheckMatchCase", u" Match case"_qs);

    auto* grid = new QGridLayout(panelOptions_);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(new QLabel(u"Search in category"_qs), 0, 0);
    grid->addWidget(new QLabel(u"Search in attribute"_qs), 0, 1);
    grid->addWidget(comboCategories_, 1, 0);
    grid->addWidget(comboAttributes_, 1, 1);
    grid->addWidget(checkFindAtStart_, 2, 0);
    grid->addWidget(checkMatchCase_, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    panelOptions_->hide();
    return panelOptions_;
}

QString TFormSearch::GetSearchText() const
{
    return frame_->text();
}

void TFormSearch::SetSearchText(const QString& text)
{
    frame_->setText(text);
}

bool TFormSearch::GetMatchCase() const
{
    return checkMatchCase_->isChecked();
}

bool TFormSearch::GetFindAtStart() const
{
    return checkFindAtStart_->isChecked();
}

std::string TFormSearch::GetCategoryName() const
{
    return ChosenName(*comboCategories_);
}

std::string TFormSearch::GetAttributeName() const
{
    return ChosenName(*comboAttributes_);
}

void TFormSearch::FormShow()
{
    FillCombo(*comboCategories_, u"All categories"_qs, *Categories);
    FillCombo(*comboAttributes_, u"All attributes"_qs, *Attributes);
    frame_->FocusEdit();
}

void TFormSearch::ActionFindExecute()
{
    SetModalResult(GetSearchText().isEmpty() ? mrCancel : mrOk);
}

void TFormSearch::ActionOptionsExecute()
{
    const bool show = panelOptions_->isHidden();
    panelOptions_->setVisible(show);
    buttonOptions_->setText(show ? u"Hide o&ptions"_qs : u"Show o&ptions"_qs);
}

} // namespace pelmora
