#pragma once

#include <string>
#include <string_view>

class QWidget;

/// Path texts, file attributes, and the desktop's shell with its failures put into words. The separator that
/// the names call a backslash is "/" here, and the only drive root is "/".
namespace pelmora {

bool IsDriveRoot(std::string_view path);
/// Both trim the path, and leave an empty one empty.
std::string WithTrailingBackslash(std::string_view path);
std::string WithoutTrailingBackslash(std::string_view path);
bool IsDirectory(std::string_view path);

/// False, with every flag cleared, when nothing has that name. A name with a leading dot is hidden, a device,
/// pipe or socket is a system file, and nothing has the archive flag.
bool GetFileAttributeFlags(std::string_view path, bool& archive, bool& hidden, bool& system, bool& readOnly);
bool IsReadOnlyFile(std::string_view path);

std::string FileNameWithoutExtension(std::string_view name);
/// "home.dat" and 2 give "home.002.dat".
std::string NumberedFileName(std::string_view fileName, int number);

/// Both are false on a desktop that offers no such dialog.
bool ShowPropertiesDialog(const std::string& file);
bool ShowOpenWithDialog(const std::string& file, const QWidget* window);

/// The message for a failure code of the shell.
std::string ShellErrorText(int code, const std::string& file, const std::string& verb);

/// Takes the verbs of `ShellExecute`, and "properties" and "openwith".
bool ShellExecuteOrExplain(const std::string& file, const std::string& params, std::string& errorText,
                           const QWidget* window, const std::string& verb, const std::string& folder);

} // namespace pelmora
