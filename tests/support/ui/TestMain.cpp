#include "platform/ui/Application.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// Windows open off screen, unless PELMORA_TEST_PLATFORM names another of Qt's platforms, such as xcb.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const pelmora::test::TempHome home;
    qputenv("XDG_RUNTIME_DIR", home.Path().c_str());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PELMORA_TEST_PLATFORM", u"offscreen"_qs).toUtf8());
    const pelmora::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
