#include "app/exchange/FExchange.h"

#include "app/exchange/formats/classCSVLineImporter.h"
#include "platform/system/Files.h"
#include "platform/ui/Guard.h"
#include "platform/ui/NameOrder.h"
#include "platform/ui/ReorderListBox.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <span>

namespace pelmora {

namespace {

enum TGridRow { grTop, grFile, grCategory, grSeparator, grQualifier, grList, grButtons };
enum TGridColumn { gcLabel, gcControl, gcHelp };

/// What the designed sizes give to the frame and the title bar.
constexpr QSize kFrameSize(8, 27);
constexpr QMargins kMargins(24, 20, 16, 10);
constexpr int kSpacing = 12;
constexpr int kHelpWidth = 240;
constexpr int kBrowseButtonWidth = 25;

struct TDelimiter {
    const char* Caption;
    char Character;
};

constexpr TDelimiter kSeparators[] = {{", (comma)", ','}, {"; (semicolon)", ';'}, {"  (tab)", '\t'}};
constexpr TDelimiter kQualifiers[] = {
    {"\" (double quote)", '"'}, {"' (single quote)", '\''}, {"  (none)", kNoQualifier}};

void FillDelimiters(QComboBox& combo, std::span<const TDelimiter> delimiters)
{
    for (const TDelimiter& delimiter : delimiters)
        combo.addItem(ToQString(delimiter.Caption), int{delimiter.Character});
}

void SelectDelimiter(QComboBox& combo, std::optional<char> character)
{
    combo.setCurrentIndex(character ? combo.findData(int{*character}) : -1);
}

std::optional<char> SelectedDelimiter(const QComboBox& combo)
{
    if (combo.currentIndex() < 0)
        return std::nullopt;
    return static_cast<char>(combo.currentData().toInt());
}

QLabel* NewHelp(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // A wrapped label does not by itself keep the window from shrinking over its text.
    label->setFixedSize(kHelpWidth, label->heightForWidth(kHelpWidth));
    return label;
}

} // namespace

TFormExchange::TFormExchange(const TWording& wording, QWidget* owner)
    : TForm(owner), placeholder_(wording.Placeholder), grid_(new QGridLayout(this))
{
    setWindowTitle(wording.Caption);
    grid_->setContentsMargins(kMargins);
    grid_->setSpacing(kSpacing);
    grid_->setColumnStretch(gcControl, 1);
    grid_->setRowStretch(grList, 1);

    AddFileRow(wording);
    categories_ = AddComboRow(grCategory, "ComboCategories", u"Category"_qs, wording.CategoryHelp);
    separator_ =
        AddComboRow(grSeparator, "ComboFieldSeparator", u"Field separator"_qs, wording.SeparatorHelp);
    qualifier_ = AddComboRow(grQualifier, "ComboTextQualifier", u"Text qualifier"_qs, wording.QualifierHelp);
    FillDelimiters(*separator_, kSeparators);
    FillDelimiters(*qualifier_, kQualifiers);
    AddListRow(wording.ListHelp);
    AddButtonRow(wording);

    resize((wording.OuterSize - kFrameSize).expandedTo(minimumSizeHint()));
    SetPosition(poScreenCenter);
}

void TFormExchange::AddTopRow(const QString& label, QLayout* controls)
{
    grid_->addWidget(new QLabel(label), grTop, gcLabel);
    grid_->addLayout(controls, grTop, gcControl, 1, 2);
}

void TFormExchange::AddFileRow(const TWording& wording)
{
    file_ = Named<QLineEdit>(wording.FileEdit, this);
    QPushButton* browse = NewButton("ButtonInputfile", u"..."_qs, &TFormExchange::ButtonInputfileClick);
    browse->setFixedWidth(kBrowseButtonWidth);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(file_);
    row->addWidget(browse);
    grid_->addWidget(new QLabel(wording.FileLabel), grFile, gcLabel);
    grid_->addLayout(row, grFile, gcControl, 1, 2);
}

QComboBox* TFormExchange::AddComboRow(int row, const char* name, const QString& label, const QString& help)
{
    auto* combo = Named<QComboBox>(name, this);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid_->addWidget(new QLabel(label), row, gcLabel);
    grid_->addWidget(combo, row, gcControl);
    grid_->addWidget(NewHelp(help, this), row, gcHelp);
    return combo;
}

void TFormExchange::AddListRow(const QString& help)
{
    columns_ = Named<TReorderListBox>("ListboxAttributes", this);
    columns_->DropBelowLines = true;
    Connect(columns_, &TReorderListBox::OnDragDrop, this, &TFormExchange::ListboxAttributesDragDrop);
    grid_->addWidget(new QLabel(u"Zirozuzovez\nattributes"_qs), grList, gcLabel, Qt::AlignTop);
    grid_->addWidget(columns_, grList, gcControl);
    grid_->addWidget(NewHelp(help, this), grList, gcHelp, Qt::AlignTop);
}

void TFormExchange::AddButtonRow(const TWording& wording)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing / 2);
    row->addWidget(
        NewButton("ButtonAdd", u"&Add %1 field"_qs.arg(placeholder_), &TFormExchange::ButtonAddClick));
    row->addWidget(NewButton("ButtonDelete", u"&Delete %1 field"_qs.arg(placeholder_),
                             &TFormExchange::ButtonDeleteClick));
    row->addStretch();
    row->addWidget(NewButton(wording.StartButton, wording.StartCaption, &TFormExchange::Start));
    row->addWidget(NewButton("ButtonClose", u"&Close"_qs, &TFormExchange::ButtonCloseClick));
    grid_->addLayout(row, grButtons, gcControl, 1, 2);
}

QPushButton* TFormExchange::NewButton(const char* name, const QString& caption,
                                      void (TFormExchange::*click)())
{
    auto* button = Named<QPushButton>(name, caption, this);
    button->setAutoDefault(false);
    Connect(button, &QPushButton::clicked, this, click);
    return button;
}

void TFormExchange::FillCategories(bool withSearchResults)
{
    std::vector<std::string_view> captions;
    for (const TCategory& category : *Categories)
        captions.push_back(category.Caption);
    categories_->clear();
    for (const std::size_t position : TNameOrder::SortOnce(captions)) {
        const int index = static_cast<int>(position);
        if (withSearchResults || !Categories->GetItems(index).IsSearchResults)
            categories_->addItem(ToShownText(captions[position]), index);
    }
}

void TFormExchange::EnableDelimiters(bool enabled)
{
    separator_->setEnabled(enabled);
    qualifier_->setEnabled(enabled);
}

void TFormExchange::ShowTemplate(const std::filesystem::path& file, const TTemplateTags& tags)
{
    TExchangeTemplate choices;
    Guard([&] { choices = LoadTemplate(file, tags); });
    choices.AddMissingAttributes();

    SetFileName(choices.File);
    categories_->setCurrentIndex(categories_->findData(Categories->IndexOf(choices.Category)));
    SelectDelimiter(*separator_, choices.Separator);
    SelectDelimiter(*qualifier_, choices.Qualifier);
    columns_->clear();
    for (const TColumn& column : choices.Columns)
        InsertColumn(columns_->count(), column);
}

TExchangeTemplate TFormExchange::Choices() const
{
    TExchangeTemplate choices{.File = FileName(),
                              .Separator = SelectedDelimiter(*separator_),
                              .Qualifier = SelectedDelimiter(*qualifier_)};
    if (categories_->currentIndex() >= 0)
        choices.Category = &Categories->GetItems(categories_->currentData().toInt());
    for (int row = 0; row < columns_->count(); ++row)
        choices.Columns.push_back(ColumnAt(row));
    return choices;
}

std::string TFormExchange::FileName() const
{
    return ToBytes(file_->text());
}

void TFormExchange::SetFileName(std::string_view name)
{
    file_->setText(ToQString(name));
}

bool TFormExchange::RequireCategory() const
{
    if (categories_->currentIndex() >= 0)
        return true;
    Complain(u"Please select a category first"_qs);
    return false;
}

void TFormExchange::Complain(const QString& message)
{
    Beep();
    ShowMessage(message);
}

void TFormExchange::InsertColumn(int row, const TColumn& column)
{
    auto* item = new QListWidgetItem(column.Attribute ? ToShownText(column.Attribute->Caption)
                                                      : u"<%1 field>"_qs.arg(placeholder_));
    item->setData(Qt::UserRole, Attributes->IndexOf(column.Attribute));
    item->setCheckState(column.Checked ? Qt::Checked : Qt::Unchecked);
    columns_->insertItem(row, item);
}

TColumn TFormExchange::ColumnAt(int row) const
{
    const QListWidgetItem* item = columns_->item(row);
    const int index = item->data(Qt::UserRole).toInt();
    return {index < 0 ? nullptr : &Attributes->GetItems(index), item->checkState() == Qt::Checked};
}

void TFormExchange::ButtonInputfileClick()
{
    if (const std::optional<QString> chosen = ChooseFile(ToQString(ExtractFileDir(FileName()))))
        file_->setText(*chosen);
}

// The list's current row will not do here: the focus alone makes the first row current.
int TFormExchange::SelectedRow() const
{
    return columns_->row(columns_->selectedItems().value(0));
}

void TFormExchange::ButtonAddClick()
{
    const int row = SelectedRow() + 1;
    InsertColumn(row, {});
    columns_->setCurrentRow(row);
}

void TFormExchange::ButtonDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (ColumnAt(row).Attribute)
        Complain(u"Only %1 fields can be deleted"_qs.arg(placeholder_));
    else
        delete columns_->takeItem(row);
}

void TFormExchange::ButtonCloseClick()
{
    SetModalResult(mrCancel);
}

void TFormExchange::ListboxAttributesDragDrop(int from, int to)
{
    columns_->insertItem(to, columns_->takeItem(from));
    columns_->setCurrentRow(to);
}

} // namespace pelmora
