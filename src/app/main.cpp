#include "app/Program.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv)
{
    pelmora::TApplication application(argc, argv);
    return pelmora::RunProgram(application, argc > 1 ? argv[1] : "");
}
