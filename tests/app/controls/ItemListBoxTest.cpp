#include "app/controls/ItemListBox.h"

#include "support/ui/Ui.h"

#include <QScopeGuard>

namespace pelmora::test {
namespace {

using Texts = std::vector<std::string>;

Texts Sorted(TNameOrder& order, const Texts& names)
{
    Texts sorted;
    for (const std::size_t index : order.Sort({names.begin(), names.end()}))
        sorted.push_back(names[index]);
    return sorted;
}

TEST(NameOrder, FollowsTheLanguageAndIgnoresCase)
{
    const QScopeGuard restore([before = QLocale()] { QLocale::setDefault(before); });
    const Texts names = {"Zoe", "\xC4rger", "bob", "Cy", "Åsa", "bob"};
    const std::pair<QLocale, Texts> cases[] = {
        {QLocale::c(), {"bob", "bob", "Cy", "Zoe", "\xC4rger", "Åsa"}},
        {QLocale::German, {"\xC4rger", "Åsa", "bob", "bob", "Cy", "Zoe"}},
        {QLocale::Swedish, {"bob", "bob", "Cy", "Zoe", "Åsa", "\xC4rger"}},
    };
    for (const auto& [locale, expected] : cases) {
        QLocale::setDefault(locale);
        TNameOrder order;
        // Names that come later find their places among those known.
        EXPECT_EQ(Sorted(order, {"Zoe", "bob"}), (Texts{"bob", "Zoe"}));
        EXPECT_EQ(Sorted(order, names), expected);

        const std::vector<std::string_view> views(names.begin(), names.end());
        const std::vector<std::size_t> once = TNameOrder::SortOnce(views);
        Texts sortedOnce;
        for (const std::size_t index : once)
            sortedOnce.push_back(names[index]);
        EXPECT_EQ(sortedOnce, expected);
        // Equal names keep their order.
        EXPECT_LT(std::ranges::find(once, 2), std::ranges::find(once, 5));
    }
}

TEST(ItemListBox, RemovingLinesKeepsTheRestOfTheSelection)
{
    TItemListBox list;
    list.Fill({{"f"}, {"e"}, {"D"}, {"b"}, {"a"}});
    EXPECT_EQ(list.Add({"C"}), 2);
    list.selectAll();
    list.selectionModel()->select(list.model()->index(3, 0), QItemSelectionModel::Deselect);
    list.Remove({0, 4});
    EXPECT_EQ(list.Lines().back().Text, "f");
    EXPECT_EQ(list.SelectedLines(), (std::vector{0, 1, 3}));
}

} // namespace
} // namespace pelmora::test
