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

/// What a window title may hold. The X server ends the connection of a program that sets a title of some
/// megabytes, and no window manager shows more than a line of it.
inline constexpr qsizetype kLongestWindowTitle = 256;
/// What a caption, a tab or a line of a list may show: more than fits on a screen. Qt lays out every
/// character of a text that it shows, however much of it it cuts away, and takes about a second for each
/// megabyte.
inline constexpr qsizetype kLongestCaption = 1000;
/// A text of at most that many characters: the longer one keeps its start and its end, joined by an ellipsis.
QString ElideMiddle(const QString& text, qsizetype longest);
/// The start of a text longer than that many characters, and an ellipsis; a shorter one as it is.
QString ElideEnd(const QString& text, qsizetype longest);

/// A text of the book as a widget shows it, wherever it becomes the text of a combo box, a list, a tab, a
/// label, a menu item, a tree, a table or a message: of `longest` characters at most, its start and its end
/// kept. The book keeps the text whole; a window title takes `kLongestWindowTitle`.
QString ToShownText(std::string_view bytes, qsizetype longest = kLongestCaption);
QString ToShownText(const QString& text, qsizetype longest = kLongestCaption);
/// How many lines a message box shows: more than fit on a screen.
inline constexpr qsizetype kLongestMessage = 200;
/// What a message box may show of a text whose lines are broken by LF: its first `kLongestMessage` lines,
/// each cut like a caption. A message box wraps its lines, in time that grows with the square of their
/// length.
QString ShownMessage(const QString& text);

/// The four bytes of a version number, highest first, joined by points.
QString VersionText(std::uint32_t number);

} // namespace pelmora
