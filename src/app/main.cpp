#include "app/Program.h"
#include "platform/ui/Application.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit must fail with EFBIG and be reported like a full disk; the signal's
    // default would end the program with the unsaved book.
    std::signal(SIGXFSZ, SIG_IGN);
    pelmora::TApplication application(argc, argv);
    return pelmora::RunProgram(application, argc > 1 ? argv[1] : "");
}
