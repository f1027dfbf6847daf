#pragma once

#include "platform/system/FileDescriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <termios.h>
#include <vector>

namespace pelmora {

/// Result codes of the telephone line. Errors are negative.
inline constexpr int kLineInUse = static_cast<int>(0x80000001);
inline constexpr int kLineBadDevice = static_cast<int>(0x80000002);
inline constexpr int kLineBadAddress = static_cast<int>(0x80000010);
inline constexpr int kLineNoDevice = static_cast<int>(0x80000042);
inline constexpr int kLineFailed = static_cast<int>(0x80000048);
inline constexpr int kLineUnavailable = static_cast<int>(0x8000004B);

enum TLineMessage { lmCallState = 2, lmReply = 12 };

enum TCallState {
    lsIdle = 1,
    lsOffering = 2,
    lsDialTone = 8,
    lsDialing = 16,
    lsRingBack = 32,
    lsBusy = 64,
    lsConnected = 256,
    lsDisconnected = 16384
};

/// What the line tells: a call state with its mode, or a reply with the request's number and its result.
struct TLineEvent {
    int Message;
    int Param1;
    int Param2;
};

/// A telephone line: a Hayes modem on a serial device, which dials voice calls for the handset beside it.
class TModemLine {
public:
    TModemLine() = default;
    ~TModemLine() { Shutdown(); }
    TModemLine(const TModemLine&) = delete;
    TModemLine& operator=(const TModemLine&) = delete;

    /// $PELMORA_MODEM, or else "/dev/modem".
    static std::string DeviceName();

    /// Takes the device for itself and waits a few seconds at most for the modem to answer.
    int Open();
    /// Starts dialing digits and commas (pauses). What follows comes from `TakeEvents`.
    int MakeCall(std::string_view number);
    /// Puts the modem on hook, also in the middle of dialing.
    int Drop();
    /// Gives the device back as it was found.
    int Shutdown();

    /// Becomes readable when there may be events. Not to be watched any more once the line is `Lost`.
    int Descriptor() const { return device_.Number(); }
    bool Lost() const { return lost_; }
    /// Never waits.
    std::vector<TLineEvent> TakeEvents();

private:
    bool Send(std::string_view bytes);
    bool Command(std::string_view command);
    std::optional<std::string> NextReply(int milliseconds);

    TFileDescriptor device_;
    termios foundSettings_{};
    std::string received_;
    std::vector<TLineEvent> events_;
    bool offHook_ = false;
    bool dialing_ = false;
    bool lost_ = false;
};

} // namespace pelmora
