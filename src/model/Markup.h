#pragma once

#include <string>
#include <string_view>

/// Puts the book's texts safely into HTML and XML.
namespace pelmora {

/// The text as plain ASCII that is fit for element content and for attribute values in double quotes.
/// The bytes are read as the windows show them, and all beyond ASCII become character references.
/// A character that XML forbids becomes the replacement character; tabs and line breaks stay.
std::string EscapeMarkup(std::string_view text);
/// The same, added to the end of a markup text.
void AppendMarkup(std::string& markup, std::string_view text);

/// The name as that of an XML element, in UTF-8. An underscore replaces each character that no name may hold,
/// and goes before one that may not come first.
std::string XmlElementName(std::string_view name);

/// Whether a browser would take the text for a "javascript:", "vbscript:" or "data:" address.
bool HasScriptScheme(std::string_view text);

} // namespace pelmora
