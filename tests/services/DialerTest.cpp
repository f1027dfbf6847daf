#include "services/classMVDial.h"

#include "services/Tapiutil.h"
#include "services/classMVURL.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <fcntl.h>
#include <map>
#include <poll.h>
#include <termios.h>
#include <thread>

namespace pelmora {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

/// A modem on a pseudo-terminal. It echoes each command and answers "OK", unless `replies` says otherwise.
class ScriptedModem {
public:
    explicit ScriptedModem(std::map<std::string, std::string> replies = {})
        : replies_(std::move(replies)), master_(posix_openpt(O_RDWR | O_NOCTTY))
    {
        unlockpt(master_.Number());
        const char* name = ptsname(master_.Number());
        // Keeps the terminal alive between calls.
        slave_ = TFileDescriptor(open(name, O_RDWR | O_NOCTTY));
        // A terminal echoes by default, and the line restores that when it closes: the last byte of a reply
        // that arrives then would come back as a command.
        termios raw{};
        tcgetattr(slave_.Number(), &raw);
        cfmakeraw(&raw);
        tcsetattr(slave_.Number(), TCSANOW, &raw);
        device_.emplace("PELMORA_MODEM", name);
        thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    /// Pulls the plug and returns the commands that were heard.
    std::vector<std::string> Unplug()
    {
        thread_ = {};
        master_.Close();
        return commands_;
    }

private:
    void Serve(std::stop_token stop)
    {
        std::string command;
        for (pollfd request = {master_.Number(), POLLIN, 0}; !stop.stop_requested();) {
            char byte = 0;
            if (poll(&request, 1, 5) <= 0 || read(master_.Number(), &byte, 1) != 1)
                continue;
            if (byte == '\r')
                Answer(std::exchange(command, {}));
            else
                command += byte;
        }
    }

    void Answer(const std::string& command)
    {
        commands_.push_back(command);
        const std::string reply =
            command + "\r\r\n" + (replies_.contains(command) ? replies_[command] : "OK") + "\r\n";
        for (const char byte : reply)
            EXPECT_EQ(write(master_.Number(), &byte, 1), 1);
    }

    std::map<std::string, std::string> replies_;
    std::vector<std::string> commands_;
    TFileDescriptor master_;
    TFileDescriptor slave_;
    std::optional<ScopedEnvironment> device_;
    std::jthread thread_;
};

class Dialing : public testing::Test {
protected:
    Dialing()
    {
        dialer.OnStatus = [this](const std::string& text, int, bool active) {
            statuses.push_back(text);
            callActive = active;
        };
    }

    bool WaitForStatus(const std::string& end)
    {
        return WaitFor([&] { return !statuses.empty() && statuses.back().ends_with(end); });
    }

    TMVDial dialer;
    std::vector<std::string> statuses;
    bool callActive = false;
};

TEST_F(Dialing, APhoneLinkDialsAndTalkLeavesTheCallToTheHandset)
{
    ScriptedModem modem;
    DialogScript script;
    script.Dialog([&](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), u"Call Status"_qs);
        EXPECT_TRUE(WaitForStatus("CONNECTED (Undefined (0))"));
        ClickButton(form, "Talk");
    });
    LinkOpener->OpenLink("PHONE:// +31 (0)20-123,4\rATZ");

    EXPECT_THAT(modem.Unplug(), ElementsAre("ATE0V1Q0", "ATDT31020123,4;", "ATH"));
    EXPECT_THAT(statuses, ElementsAre("Device 0 - state is DIALING (Undefined (0))",
                                      "Device 0 - line reply, result = 0",
                                      "Device 0 - state is CONNECTED (Undefined (0))"));
    EXPECT_FALSE(dialer.LineOpen());
}

TEST_F(Dialing, HangingUpWhileDialingStopsTheModemFirst)
{
    ScriptedModem modem({{"ATDT1;", ""}, {"", "NO CARRIER"}});
    DialogScript script;
    script.Dialog([](QWidget& form) { ClickButton(form, "Hang up"); });
    dialer.Dial("1");
    EXPECT_THAT(modem.Unplug(), ElementsAre("ATE0V1Q0", "ATDT1;", "", "ATH"));
}

TEST_F(Dialing, RepliesBecomeCallStates)
{
    ScriptedModem modem({{"ATDT1;", "BUSY"}, {"ATDT2;", "NO DIALTONE"}, {"ATDT3;", "noise\r\nNO ANSWER"}});
    dialer.ShowStatusDialog = false;
    for (const auto& [number, state, active] : {std::tuple("1", "BUSY (STATION)", true),
                                                {"2", "DISCONNECTED (UNAVAIL)", false},
                                                {"3", "DISCONNECTED (NOANSWER)", false}}) {
        dialer.Dial(number);
        EXPECT_TRUE(WaitForStatus(state)) << state;
        EXPECT_EQ(callActive, active);
    }
    dialer.HangUp();
    EXPECT_THAT(statuses,
                testing::Contains("Device 0 - line reply, result = " + std::to_string(kLineUnavailable)));
}

TEST_F(Dialing, AModemThatVanishesEndsTheCall)
{
    ScriptedModem modem;
    dialer.ShowStatusDialog = false;
    dialer.Dial("1");
    modem.Unplug();
    EXPECT_TRUE(WaitForStatus("DISCONNECTED (UNAVAIL)"));
    EXPECT_THAT([&] { dialer.HangUp(); },
                ThrowsMessage<Exception>(testing::StartsWith("Can not shutdown telephone services\r")));
    EXPECT_FALSE(dialer.LineOpen());
}

TEST_F(Dialing, WithoutAUsableModemTheUserIsToldWhy)
{
    const auto dial = [&] { dialer.Dial("1-2"); };
    const TempFolder folder;
    WriteBytes(folder / "file", "");
    for (const char* name : {"missing", "file"}) {
        const ScopedEnvironment device("PELMORA_MODEM", (folder / name).string());
        EXPECT_NO_THROW(dialer.Dial("no digits"));
        EXPECT_THAT(dial, ThrowsMessage<Exception>(
                              "Can not perform call to: 12\r\rThe system returned the following message: \r"
                              "Can not startup telephone services\rSystem message is: TAPI error: " +
                              TapiErrorText(kLineBadDevice)));
    }
    EXPECT_EQ(ReadBytes(folder / "file"), "");
    {
        const ScriptedModem refusing(std::map<std::string, std::string>{{"ATE0V1Q0", "ERROR"}});
        EXPECT_THAT(dial, ThrowsMessage<Exception>(EndsWith("The modem does not answer")));
    }
    const ScriptedModem modem;
    TModemLine other;
    ASSERT_EQ(other.Open(), 0);
    EXPECT_THAT(dial, ThrowsMessage<Exception>(EndsWith("The line device is already in use")));
}

TEST(TelephonyCodes, UnknownOnesAreShownAsNumbers)
{
    EXPECT_EQ(TapiMessageId(kLineBadDevice), 0xE002);
    EXPECT_EQ(TapiMessageId(static_cast<int>(0x90000001)), 0xF001);
    EXPECT_EQ(TapiMessageId(-1), 0xFFFF);
    EXPECT_EQ(TapiErrorText(static_cast<int>(0x8000FFFF)), "Unknown TAPI error 8000FFFF");
    EXPECT_EQ(TMVDial::CallStateName(3), "Unknown (3)");
}

} // namespace
} // namespace pelmora
