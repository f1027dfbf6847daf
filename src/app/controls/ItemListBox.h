#pragma once

#include "app/controls/ItemLine.h"
#include "platform/ui/NameOrder.h"

#include <QListView>

#include <string>
#include <vector>

namespace pelmora {

class TItemLines;

/// The sorted list of items, of which several can be selected. It never looks into an item, so it may outlive
/// the ones it lists. No operation takes more than one pass over the lines.
class TItemListBox : public QListView {
    Q_OBJECT

public:
    explicit TItemListBox(QWidget* parent = nullptr);

    const std::vector<TItemLine>& Lines() const;
    int Count() const { return static_cast<int>(Lines().size()); }
    /// -1 when the item has no line.
    int IndexOfEntityInList(const TEntity* entity) const;

    /// Replaces and sorts the lines. None is current or selected.
    void Fill(std::vector<TItemLine> lines);
    /// The lines in sorted order, renamed ones included; the list stays as it is.
    std::vector<TItemLine> SortedLines();
    /// Also frees what was learnt about the order of the names.
    void Clear();
    /// Inserts a line at its sorted place, and returns that.
    int Add(TItemLine line);
    /// The line stays where it is.
    void Rename(int index, std::string text);
    /// The indexes ascend. Selected lines that remain stay selected.
    void Remove(const std::vector<int>& indexes);

    /// The current line, or -1. It need not be selected.
    int ItemIndex() const { return currentIndex().row(); }
    void SetItemIndex(int index);
    TEntity* CurrentEntity() const;
    /// Makes the line the current and only selected one; an index without a line leaves none.
    void SelectOnly(int index);
    /// In list order.
    std::vector<int> SelectedLines() const;
    std::vector<TEntity*> SelectedEntities() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Select(const std::vector<int>& indexes);

    TItemLines* lines_;
    TNameOrder order_;
};

} // namespace pelmora
