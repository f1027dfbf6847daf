#include "kit/toolbars/customizer/CustomizedLayout.h"

#include "platform/ui/Strings.h"

namespace pelmora::toolbars {

std::string ItemKey(int index)
{
    return "Name" + std::to_string(index);
}

void WriteLayout(TCustomIniFile& store, std::string_view section, const TStoredLayout& layout)
{
    if (layout.Caption)
        store.WriteString(section, "ATBCaption", ToBytes(*layout.Caption));
    if (layout.GlyphPosition)
        store.WriteInteger(section, "GlyphPosition", *layout.GlyphPosition);
    if (layout.LargeIcon)
        store.WriteBool(section, "LargeIcon", *layout.LargeIcon);
    store.WriteInteger(section, "ToolBarItemCount", static_cast<int>(layout.Items.size()));
    for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
        const TStoredItem& item = layout.Items[i];
        const std::string key = ItemKey(i);
        store.WriteString(section, key, ToBytes(item.Name));
        store.WriteString(section, key + ".ClassName", item.ClassName);
        if (item.CommandId)
            store.WriteInteger(section, key + ".CommandID", *item.CommandId);
        if (item.ImageIndex)
            store.WriteInteger(section, key + ".ImageIndex", *item.ImageIndex);
        if (item.ForceImageIndex)
            store.WriteBool(section, key + ".ForceImageIndex", *item.ForceImageIndex);
        if (item.Visible)
            store.WriteBool(section, key + ".Visible", *item.Visible);
        if (item.ShowCaption)
            store.WriteBool(section, key + ".ShowCaption", *item.ShowCaption);
        if (item.Caption)
            store.WriteString(section, key + ".Caption", ToBytes(*item.Caption));
        if (item.Hint)
            store.WriteString(section, key + ".Hint", ToBytes(*item.Hint));
    }
}

} // namespace pelmora::toolbars
