#pragma once

#include <cstdint>

namespace pelmora {

/// A component that can take on the colour scheme of the toolbar it stands on.
class IKitStyleTarget {
public:
    /// The code is the ordinal of the toolbar's `TToolBarStyle`.
    virtual void ApplyStyleCode(std::uint8_t code) = 0;

protected:
    ~IKitStyleTarget() = default;
};

} // namespace pelmora
