#include "app/Program.h"
#include "platform/system/Signals.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv)
{
    pelmora::IgnoreFileSizeLimit();
    pelmora::TApplication application(argc, argv);
    return pelmora::RunProgram(application, argc > 1 ? argv[1] : "");
}
