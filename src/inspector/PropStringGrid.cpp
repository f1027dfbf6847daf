#include "inspector/PropStringGrid.h"

#include "inspector/AcStringsEditor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"

#include <QColorDialog>

#include <cstdint>

namespace pelmora::inspector {

namespace {

constexpr TColor kLevelColors[] = {0x2211BB, 0xBE6103, 0x287334, 0xF07155, 0x6A1768, 0x624139};

} // namespace

TPropertyEditorRowObject::TPropertyEditorRowObject(TPropertyRef property, int level)
    : Property(std::move(property)), IsStringList(IsStringListProperty(Property.Property)),
      IsColor(IsColorProperty(Property.Property))
{
    Level = level;
    Cells = {QString::fromUtf8(Property.Property.name()), QString()};
    Refresh();
}

void TPropertyEditorRowObject::Refresh()
{
    SetCellText(1, ToShownText(ValueText(Property.Property, Property.Read())));
    expandable_ = Property.Expandable();
}

void TPropertyEditorRowObject::GetValueList(QStringList& list) const
{
    list = ValueNames(Property.Property);
}

bool TPropertyEditorRowObject::HasValueList() const
{
    const TPropKind kind = KindOf(Property.Property);
    return kind == TPropKind::Enumeration || kind == TPropKind::Set;
}

TPropStringGrid::TPropStringGrid(QWidget* parent) : TCustomAcGrid(parent)
{
    SetColCount(2);
    resize(ColWidth(0) + ColWidth(1) + 25, height());
    SetOptions((Options() | goThumbTracking | goRowSelect) & ~TGridOptions(goRangeSelect | goEditing));
    Editor().OnButtonClick = [this] { EditorButtonClick(); };
    SetInstance(nullptr);
}

void TPropStringGrid::SetInstance(QObject* value)
{
    ClearRows();
    instance_ = value;
    instanceKey_ = value;
    if (value) {
        Watch(value);
        AddRows(PropertiesOf(*value), 1, -1);
    }
    SetRow(0);
}

TPropertyEditorRowObject* TPropStringGrid::PropertyRow(int row) const
{
    return static_cast<TPropertyEditorRowObject*>(GetRowObject(row));
}

int TPropStringGrid::FindRow(const char* name, int parentRow) const
{
    const int level = parentRow < 0 ? 1 : PropertyRow(parentRow)->Level + 1;
    for (int row = parentRow + 1; const TPropertyEditorRowObject* object = PropertyRow(row); ++row) {
        if (object->Level < level)
            break;
        if (object->Level == level && object->Cells[0] == QString::fromUtf8(name))
            return row;
    }
    return -1;
}

void TPropStringGrid::ToggleExpanded(TAcGridRowObject* rowObject, int row)
{
    TCustomAcGrid::ToggleExpanded(rowObject, row);
    auto* property = static_cast<TPropertyEditorRowObject*>(rowObject);
    if (!property || !property->Expanded || (MaxLevel > 0 && property->Level + 1 > MaxLevel))
        return;
    Watch(property->Property.ValueObject());
    AddRows(property->Property.Children(), property->Level + 1, row - FixedRows() + 1);
}

void TPropStringGrid::ShowComboEditor()
{
    TCustomAcGrid::ShowComboEditor();
    const auto* row = static_cast<TPropertyEditorRowObject*>(EditorRow());
    if (!row)
        return;
    TAcComboBox& editor = Editor();
    if (row->IsColor || KindOf(row->Property.Property) == TPropKind::String) {
        editor.SetItems({});
        editor.SetButtonStyle(TAcComboBox::btnsDownArrow);
    } else if (row->IsStringList) {
        editor.SetItems({});
        editor.SetButtonStyle(TAcComboBox::btnsDots);
    } else {
        editor.LoadRowObjectValues(row);
    }
}

void TPropStringGrid::StoreEditorText()
{
    TAcComboBox& editor = Editor();
    editor.CloseUp();
    auto* row = static_cast<TPropertyEditorRowObject*>(EditorRow());
    if (!row)
        return;
    const QString text = editor.text();
    const QString before = row->GetCellText(1);
    if (!row->Property.Writable() || text == before) {
        editor.setText(before);
        return;
    }
    try {
        if (const std::optional<QVariant> value = ValueFromText(row->Property.Property, text))
            row->Property.Write(*value);
    } catch (...) {
        if (EditorRow() == row)
            editor.setText(before);
        throw;
    }
    // Writing may have freed objects, and with them this row.
    if (EditorRow() != row)
        return;
    // The row shows what the object holds now, which is not the text when the kind is not written.
    row->Refresh();
    editor.setText(row->GetCellText(1));
    viewport()->update();
}

void TPropStringGrid::DoGetLevelColor(TAcGridRowObject* rowObject, TCanvas& canvas, int column)
{
    if (OnGetLevelColor)
        return OnGetLevelColor(rowObject, canvas.Font.Color);
    if (rowObject && column == 1 && rowObject->Level > 0)
        canvas.Font.Color = kLevelColors[(rowObject->Level - 1) % std::size(kLevelColors)];
}

void TPropStringGrid::AddRows(const std::vector<TPropertyRef>& properties, int level, int index)
{
    BeginUpdate();
    for (const TPropertyRef& property : properties)
        AddRowObject(std::make_unique<TPropertyEditorRowObject>(property, level), index < 0 ? -1 : index++);
    EndUpdate();
}

void TPropStringGrid::EditorButtonClick()
{
    auto* row = static_cast<TPropertyEditorRowObject*>(EditorRow());
    if (!row)
        return;
    if (row->IsColor)
        return ChooseColor(*row);
    if (row->IsStringList || KindOf(row->Property.Property) == TPropKind::String) {
        QString text = Editor().text();
        if (TAcStringsEditor::Edit(window(), text)) {
            Editor().setText(text);
            Editor().setFocus();
        }
        return;
    }
    Editor().DropDown();
}

void TPropStringGrid::ChooseColor(TPropertyEditorRowObject& row)
{
    QColorDialog dialog(ToQColor(ColorToRGB(row.Property.Read().value<TColor>())), window());
    dialog.setObjectName(u"ColorDialog"_qs);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TColor chosen = FromQColor(dialog.selectedColor());
    Editor().setText(QString::number(static_cast<std::int32_t>(chosen.Value)));
    Editor().setFocus();
    // The colour is written at once, so that the repaint below shows it.
    StoreEditorText();
    ShowChange();
}

void TPropStringGrid::ShowChange()
{
    auto* widget = qobject_cast<QWidget*>(instance_.data());
    if (!widget)
        return;
    widget->update();
    ProcessMessages();
    widget->window()->update();
    ProcessMessages();
}

void TPropStringGrid::Watch(QObject* object)
{
    if (object)
        connect(object, &QObject::destroyed, this, &TPropStringGrid::ObjectDestroyed, Qt::UniqueConnection);
}

void TPropStringGrid::ObjectDestroyed(QObject* object)
{
    if (object == instanceKey_) {
        instance_ = nullptr;
        instanceKey_ = nullptr;
        ClearRows();
        Q_EMIT OnInstanceDestroyed();
        return;
    }
    const auto gone = [object](const TPropertyEditorRowObject& row) {
        return !row.Property.Alive() || row.Property.Object.data() == object;
    };
    BeginUpdate();
    for (int row = FixedRows(); const TPropertyEditorRowObject* current = PropertyRow(row);) {
        if (!gone(*current)) {
            ++row;
            continue;
        }
        const int level = current->Level;
        DeleteRow(row);
        while (PropertyRow(row) && PropertyRow(row)->Level > level)
            DeleteRow(row);
    }
    // A row whose children have all gone is collapsed. Nothing is read here: the objects around the one that
    // dies may be dying too.
    for (int row = FixedRows(); TPropertyEditorRowObject* current = PropertyRow(row); ++row) {
        const TPropertyEditorRowObject* next = PropertyRow(row + 1);
        if (current->Expanded && (!next || next->Level <= current->Level))
            current->Expanded = false;
    }
    EndUpdate();
}

} // namespace pelmora::inspector
