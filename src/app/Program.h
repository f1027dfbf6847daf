#pragma once

#include <string>

class QApplication;

namespace pelmora {

/// Runs the program until its main window closes, and returns the exit code. The argument is the first of the
/// command line: a book, "/uninstall" or empty.
int RunProgram(QApplication& application, const std::string& argument);

} // namespace pelmora
