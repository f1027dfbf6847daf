#include "platform/system/Process.h"

#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Whether the process has ended and nothing of it is left, not even a zombie.
bool Gone(pid_t process)
{
    return !fs::exists("/proc/" + std::to_string(process));
}

TEST(Processes, EveryProgramIsReapedWhenItEndsAndItsCodeIsKept)
{
    const pid_t quick = StartProcess({"sh", "-c", "exit 7"});
    const pid_t slow = StartProcess({"sleep", "0.3"});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!(Gone(quick) && Gone(slow)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(Gone(quick));
    EXPECT_TRUE(Gone(slow));

    EXPECT_EQ(WaitForExit(quick, 0ms), 7);
    EXPECT_EQ(WaitForExit(StartProcess({"sh", "-c", "kill -9 $$"}), 20s), 128 + 9);
    const pid_t running = StartProcess({"sleep", "20"});
    EXPECT_EQ(WaitForExit(running, 0ms), std::nullopt);
    EXPECT_EQ(::kill(running, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(running, 20s), 128 + SIGTERM);
}

} // namespace
} // namespace pelmora
