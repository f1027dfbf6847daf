#pragma once

#include <string>

namespace pelmora {

class TEntity;

/// One line of the item list.
struct TItemLine {
    std::string Text;
    TEntity* Entity = nullptr;
};

} // namespace pelmora
