#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The lines of a settings file: "[section]" and "name=value". Whatever would break a line is written as "%"
/// and two hex digits, so every text comes back as it was.
namespace pelmora {

std::string SectionLine(std::string_view section);
std::string EntryLine(std::string_view name, std::string_view value);

std::optional<std::string> ParseSectionLine(std::string_view line);
/// Name and value. Nothing for a section line, a comment (";") and a line without "=".
std::optional<std::pair<std::string, std::string>> ParseEntryLine(std::string_view line);

} // namespace pelmora
