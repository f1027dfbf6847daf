#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// The lines of a text that may hold stray control bytes: those end a line, but never the text.
class TMVSafeStringList : public std::vector<std::string> {
public:
    explicit TMVSafeStringList(std::string_view bytes);
};

} // namespace pelmora
