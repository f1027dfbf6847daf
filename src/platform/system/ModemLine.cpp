#include "platform/system/ModemLine.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>

namespace pelmora {

namespace {

constexpr int kAnswerMilliseconds = 3000;
constexpr std::size_t kLongestReply = 256;
/// The number of the request to dial, in its reply. It is no call state.
constexpr int kDialRequest = 0x10000;

constexpr int kBusyStation = 1;
constexpr int kEndedNormally = 1;
constexpr int kEndedUnanswered = 64;
constexpr int kEndedUnavailable = 2048;

struct TReply {
    std::string_view text;
    TCallState state;
    int mode = 0;
    /// The result of the request to dial, when this reply ends it.
    std::optional<int> result = {};
};

/// The first whose text begins the modem's line holds.
constexpr TReply kReplies[] = {{"OK", lsConnected, 0, 0},
                               {"CONNECT", lsConnected, 0, 0},
                               {"RINGING", lsRingBack},
                               {"RING", lsOffering},
                               {"BUSY", lsBusy, kBusyStation, 0},
                               {"NO ANSWER", lsDisconnected, kEndedUnanswered, 0},
                               {"NO CARRIER", lsDisconnected, kEndedNormally, 0},
                               {"NO DIAL", lsDisconnected, kEndedUnavailable, kLineUnavailable},
                               {"ERROR", lsIdle, 0, kLineFailed}};

const TReply* FindReply(std::string_view line)
{
    const auto reply =
        std::ranges::find_if(kReplies, [&](const TReply& r) { return line.starts_with(r.text); });
    return reply == std::end(kReplies) ? nullptr : reply;
}

class TDeadline {
public:
    explicit TDeadline(int milliseconds) : end_(TClock::now() + std::chrono::milliseconds(milliseconds)) {}

    int MillisecondsLeft() const
    {
        return std::max<int>(0, std::chrono::ceil<std::chrono::milliseconds>(end_ - TClock::now()).count());
    }

private:
    using TClock = std::chrono::steady_clock;
    TClock::time_point end_;
};

} // namespace

std::string TModemLine::DeviceName()
{
    const char* chosen = std::getenv("PELMORA_MODEM");
    return chosen && *chosen ? chosen : "/dev/modem";
}

int TModemLine::Open()
{
    Shutdown();
    TFileDescriptor device(::open(DeviceName().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device)
        return errno == EBUSY ? kLineInUse : errno == EACCES ? kLineUnavailable : kLineBadDevice;
    if (::tcgetattr(device.Number(), &foundSettings_) != 0)
        return kLineBadDevice;
    if (::flock(device.Number(), LOCK_EX | LOCK_NB) != 0)
        return kLineInUse;

    termios settings = foundSettings_;
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B9600);
    settings.c_cflag = (settings.c_cflag | CLOCAL | CREAD) & ~CRTSCTS;
    if (::tcsetattr(device.Number(), TCSANOW, &settings) != 0)
        return kLineFailed;
    ::tcflush(device.Number(), TCIOFLUSH);
    device_ = std::move(device);

    // No echo, and replies in words.
    if (Command("ATE0V1Q0"))
        return 0;
    Shutdown();
    return kLineNoDevice;
}

int TModemLine::MakeCall(std::string_view number)
{
    if (number.empty() || number.find_first_not_of("0123456789,") != std::string_view::npos)
        return kLineBadAddress;
    // The semicolon makes it a voice call: the modem dials and then keeps quiet.
    if (!Send("ATDT" + std::string(number) + ";\r"))
        return kLineFailed;
    offHook_ = dialing_ = true;
    events_.push_back({lmCallState, lsDialing, 0});
    return 0;
}

int TModemLine::Drop()
{
    if (!std::exchange(offHook_, false))
        return 0;
    TakeEvents();
    // A modem that is dialing takes any byte as the order to stop, and not as part of a command.
    if (std::exchange(dialing_, false) && Send("\r"))
        NextReply(kAnswerMilliseconds);
    return Command("ATH") ? 0 : kLineFailed;
}

int TModemLine::Shutdown()
{
    if (!device_)
        return 0;
    Drop();
    const bool restored = ::tcsetattr(device_.Number(), TCSANOW, &foundSettings_) == 0;
    device_.Close();
    received_.clear();
    events_.clear();
    lost_ = false;
    return restored ? 0 : kLineNoDevice;
}

std::vector<TLineEvent> TModemLine::TakeEvents()
{
    const bool wasLost = lost_;
    while (const std::optional<std::string> line = NextReply(0)) {
        const TReply* reply = FindReply(*line);
        if (!reply)
            continue;
        if (reply->result && std::exchange(dialing_, false))
            events_.push_back({lmReply, kDialRequest, *reply->result});
        events_.push_back({lmCallState, reply->state, reply->mode});
    }
    if (lost_ && !wasLost)
        events_.push_back({lmCallState, lsDisconnected, kEndedUnavailable});
    return std::exchange(events_, {});
}

bool TModemLine::Send(std::string_view bytes)
{
    return ::write(device_.Number(), bytes.data(), bytes.size()) == std::ssize(bytes);
}

bool TModemLine::Command(std::string_view command)
{
    if (!Send(std::string(command) + '\r'))
        return false;
    const TDeadline deadline(kAnswerMilliseconds);
    while (const std::optional<std::string> line = NextReply(deadline.MillisecondsLeft())) {
        if (*line == "OK" || *line == "ERROR" || deadline.MillisecondsLeft() == 0)
            return *line == "OK";
    }
    return false;
}

std::optional<std::string> TModemLine::NextReply(int milliseconds)
{
    const TDeadline deadline(milliseconds);
    while (device_ && !lost_) {
        const std::size_t end = received_.find_first_of(kLineBreak);
        if (end != std::string::npos || received_.size() > kLongestReply) {
            const std::size_t length = std::min(end, kLongestReply);
            std::string line(Trim(std::string_view(received_).substr(0, length)));
            received_.erase(0, length + 1);
            if (!line.empty())
                return line;
            continue;
        }
        pollfd request = {device_.Number(), POLLIN, 0};
        if (::poll(&request, 1, deadline.MillisecondsLeft()) == 0)
            break;
        char bytes[kLongestReply];
        const ssize_t count = ::read(device_.Number(), bytes, sizeof bytes);
        if (count > 0)
            received_.append(bytes, static_cast<std::size_t>(count));
        else
            lost_ = count == 0 || (errno != EAGAIN && errno != EINTR);
    }
    return std::nullopt;
}

} // namespace pelmora
