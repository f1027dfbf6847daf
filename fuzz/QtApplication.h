#pragma once

#include <QApplication>
#include <cstdlib>

/// The application that fonts and pictures need, on the screen-less platform. It lives until the process
/// ends: destroyed among the other statics, it would outlive parts of the library that it still uses.
namespace pelmora::fuzz {

inline void StartApplication()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace pelmora::fuzz
