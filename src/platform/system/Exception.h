#pragma once

#include <stdexcept>

namespace pelmora {

/// A failure whose message is meant for the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pelmora
