#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelmora {

/// The whole content of a file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file whole or not at all. Throws when it cannot, and the old file stays.
/// Follows symbolic links, keeps the mode and refuses a read-only target.
void ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace pelmora
