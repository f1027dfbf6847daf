#pragma once

#include <stdexcept>

namespace pelmora {

/// A failure whose message is meant for the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ends a command that the user chose to stop. Nobody is told, as the user knows.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

} // namespace pelmora
