#pragma once

#include "platform/system/IniFiles.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

/// The stored form of a toolbar's item layout: a section of a settings store with the toolbar's caption,
/// glyph position and icon size, and then, item by item, the name, the kind and the properties that may be
/// stored.
namespace pelmora::toolbars {

inline constexpr char kClassButton[] = "KITTOOLBARBUTTON";
inline constexpr char kClassSeparator[] = "KITTOOLBARSEPARATOR";
inline constexpr char kClassGlowButton[] = "KITCUSTOMGLOWBUTTON";
/// Any other control, which the layout can place but not create.
inline constexpr char kClassOther[] = "-1";

/// What is stored of one item. A property that is not set is not written.
struct TStoredItem {
    QString Name;
    std::string ClassName;
    std::optional<int> CommandId = {};
    std::optional<int> ImageIndex = {};
    std::optional<bool> ForceImageIndex = {};
    std::optional<bool> Visible = {};
    std::optional<bool> ShowCaption = {};
    std::optional<QString> Caption = {};
    std::optional<QString> Hint = {};
};

struct TStoredLayout {
    std::optional<QString> Caption;
    std::optional<int> GlyphPosition;
    std::optional<bool> LargeIcon;
    std::vector<TStoredItem> Items;
};

/// The key of item `index`, which also begins the keys of its properties: "Name0", "Name0.ClassName".
std::string ItemKey(int index);

/// Adds the layout's keys to the section, in the order in which they are listed.
void WriteLayout(TCustomIniFile& store, std::string_view section, const TStoredLayout& layout);

} // namespace pelmora::toolbars
