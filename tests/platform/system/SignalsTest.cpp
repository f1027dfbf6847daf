#include "platform/system/Signals.h"

#include "platform/system/Process.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using namespace std::chrono_literals;

TEST(Signals, RequestsToEndWaitInThePipeAndStartedProgramsStillEndByThem)
{
    ASSERT_GE(ListenForEndRequests(), 0);
    EXPECT_EQ(TakeEndRequest(), 0);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(std::raise(signal), 0);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(TakeEndRequest(), signal);
        EXPECT_EQ(TakeEndRequest(), 0);
    }

    // Neither the handlers nor the ignored file-size signal pass to a started program.
    IgnoreFileSizeLimit();
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGXFSZ}) {
        const pid_t running = StartProcess({"sleep", "20"});
        ASSERT_EQ(::kill(running, signal), 0);
        EXPECT_EQ(WaitForExit(running, 20s), 128 + signal) << signal;
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

} // namespace
} // namespace pelmora
