#pragma once

#include "support/TempFolder.h"

#include <vector>

namespace pelmora::test {

/// While it lives, the only programs on PATH are an "xdg-open" and an "lp" that record how they were called.
class FakeOpener {
public:
    explicit FakeOpener(int exitCode = 0);

    /// Adds another program of that kind and returns its path.
    std::filesystem::path AddProgram(std::string_view name, int exitCode = 0) const;
    /// Waits for the next call: the program's name without its folder, then its arguments. Empty when none
    /// comes.
    std::vector<std::string> NextCall();

private:
    TempFolder folder_;
    ScopedEnvironment path_{"PATH", folder_.Path().string()};
    std::size_t callsTaken_ = 0;
};

} // namespace pelmora::test
