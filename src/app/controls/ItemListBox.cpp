#include "app/controls/ItemListBox.h"

#include "platform/ui/Strings.h"

#include <QKeyEvent>

#include <algorithm>

namespace pelmora {

/// The model of the list box. Only the lines in sight are ever converted for display.
class TItemLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<TItemLine>& Lines() const { return lines_; }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return ToShownText(lines_[index.row()].Text);
    }

    void Replace(std::vector<TItemLine> lines)
    {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }

    void Insert(int row, TItemLine line)
    {
        beginInsertRows({}, row, row);
        lines_.insert(lines_.begin() + row, std::move(line));
        endInsertRows();
    }

    void Rename(int row, std::string text)
    {
        lines_.at(row).Text = std::move(text);
        Q_EMIT dataChanged(index(row), index(row));
    }

private:
    std::vector<TItemLine> lines_;
};

TItemListBox::TItemListBox(QWidget* parent) : QListView(parent), lines_(new TItemLines(this))
{
    // Without this the view measures every line after each change.
    setUniformItemSizes(true);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(lines_);
}

const std::vector<TItemLine>& TItemListBox::Lines() const
{
    return lines_->Lines();
}

int TItemListBox::IndexOfEntityInList(const TEntity* entity) const
{
    const auto found = std::ranges::find(Lines(), entity, &TItemLine::Entity);
    return found == Lines().end() ? -1 : static_cast<int>(found - Lines().begin());
}

void TItemListBox::Fill(std::vector<TItemLine> lines)
{
    std::vector<std::string_view> names;
    names.reserve(lines.size());
    for (const TItemLine& line : lines)
        names.push_back(line.Text);

    std::vector<TItemLine> sorted;
    sorted.reserve(lines.size());
    for (const std::size_t index : order_.Sort(names))
        sorted.push_back(std::move(lines[index]));
    lines_->Replace(std::move(sorted));
}

std::vector<TItemLine> TItemListBox::SortedLines()
{
    std::vector<std::string_view> names;
    names.reserve(Lines().size());
    for (const TItemLine& line : Lines())
        names.push_back(line.Text);
    std::vector<TItemLine> sorted;
    sorted.reserve(Lines().size());
    // The names are known since the fill: only renamed lines are collated.
    for (const std::size_t index : order_.Sort(names))
        sorted.push_back(Lines()[index]);
    return sorted;
}

void TItemListBox::Clear()
{
    lines_->Replace({});
    order_ = {};
}

int TItemListBox::Add(TItemLine line)
{
    // Renamed lines may be out of order, which the standard searches do not allow.
    int low = 0;
    for (int high = Count(); low < high;) {
        const int middle = (low + high) / 2;
        if (order_.Less(line.Text, Lines()[middle].Text))
            high = middle;
        else
            low = middle + 1;
    }
    lines_->Insert(low, std::move(line));
    return low;
}

void TItemListBox::Rename(int index, std::string text)
{
    lines_->Rename(index, std::move(text));
}

void TItemListBox::Remove(const std::vector<int>& indexes)
{
    const std::vector<int> selected = SelectedLines();
    std::vector<TItemLine> kept;
    std::vector<int> keptSelected;
    for (int index = 0; index < Count(); ++index) {
        if (std::ranges::binary_search(indexes, index))
            continue;
        if (std::ranges::binary_search(selected, index))
            keptSelected.push_back(static_cast<int>(kept.size()));
        kept.push_back(Lines()[index]);
    }
    lines_->Replace(std::move(kept));
    Select(keptSelected);
}

void TItemListBox::Select(const std::vector<int>& indexes)
{
    QItemSelection runs;
    for (auto first = indexes.begin(); first != indexes.end();) {
        auto last = first;
        while (last + 1 != indexes.end() && last[1] == *last + 1)
            ++last;
        runs.select(lines_->index(*first), lines_->index(*last));
        first = last + 1;
    }
    selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
}

void TItemListBox::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(lines_->index(index), QItemSelectionModel::NoUpdate);
}

TEntity* TItemListBox::CurrentEntity() const
{
    return ItemIndex() < 0 ? nullptr : Lines()[ItemIndex()].Entity;
}

void TItemListBox::SelectOnly(int index)
{
    SetItemIndex(index);
    selectionModel()->select(lines_->index(index), QItemSelectionModel::ClearAndSelect);
}

std::vector<int> TItemListBox::SelectedLines() const
{
    std::vector<bool> selected(Lines().size());
    for (const QItemSelectionRange& run : selectionModel()->selection())
        if (run.isValid())
            std::fill(selected.begin() + run.top(), selected.begin() + run.bottom() + 1, true);
    std::vector<int> indexes;
    for (int index = 0, count = Count(); index < count; ++index)
        if (selected[index])
            indexes.push_back(index);
    return indexes;
}

std::vector<TEntity*> TItemListBox::SelectedEntities() const
{
    std::vector<TEntity*> entities;
    for (const int index : SelectedLines())
        entities.push_back(Lines()[index].Entity);
    return entities;
}

void TItemListBox::keyPressEvent(QKeyEvent* event)
{
    QListView::keyPressEvent(event);
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && !event->modifiers().testFlag(Qt::ShiftModifier))
        SelectOnly(ItemIndex());
}

} // namespace pelmora
