#pragma once

#include <string>

namespace pelmora {

class TEntity;

/// One line of the item list.
struct TItemLine {
    /// In UTF-8, as the item's display name is.
    std::string Text;
    TEntity* Entity = nullptr;
};

} // namespace pelmora
