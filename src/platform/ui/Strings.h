#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

/// Stored bytes as text for the interface: UTF-8, or Windows-1252 where they are not valid UTF-8.
QString ToQString(std::string_view bytes);
/// Text from the interface as bytes to store: UTF-8.
std::string ToBytes(const QString& text);

/// A caption without its hot-key marks: "&File && Edit" is "File & Edit".
QString StripHotkey(const QString& caption);
/// Where the hot key stands in the stripped caption, or -1.
int HotkeyIndex(const QString& caption);
/// Whether the character is the caption's hot key, in either case.
bool IsAccel(QChar key, const QString& caption);
/// A text as a caption that shows every "&" in it.
QString EscapeHotkey(QString text);

/// The four bytes of a version number, highest first, joined by points.
QString VersionText(std::uint32_t number);

} // namespace pelmora
