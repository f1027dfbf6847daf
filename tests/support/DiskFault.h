#pragma once

#include <cstddef>
#include <limits>

namespace pelmora::test {

/// While it lives, the Nth step towards the disk fails. A step is a `write`, `fsync` or `rename` called by
/// our own code, counted from 1; the linker routes those calls through here (see tests/CMakeLists.txt).
///
///     for (int n = 1;; ++n) {
///         DiskFault fault(n);
///         ...save, and check what is on the disk...
///         if (!fault.Struck())
///             break;
///     }
class DiskFault {
public:
    /// No write takes more than `writeLimit` bytes, so that a small file needs several.
    explicit DiskFault(int failingStep, std::size_t writeLimit = std::numeric_limits<std::size_t>::max());
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    /// Whether the failing step was reached.
    bool Struck() const;
};

} // namespace pelmora::test
