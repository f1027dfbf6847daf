#pragma once

#include "platform/system/ModemLine.h"

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <string>

namespace pelmora {

/// Dials a number with the modem and then leaves the call to the handset. While it lives it is the `Dialer`.
class TMVDial {
public:
    TMVDial();
    ~TMVDial();
    Q_DISABLE_COPY_MOVE(TMVDial)

    /// Returns when the user has closed the call-status form. A number without digits does nothing.
    void Dial(std::string number);
    void HangUp() { CloseLine(); }
    void OpenLine();
    void CloseLine();
    bool LineOpen() const { return notifier_ != nullptr; }

    /// Keeps the digits and the commas, which are pauses.
    static void FilterNumber(std::string& number);
    static std::string CallStateName(int state);
    static std::string CallStateModeName(int state, int mode);

    /// Hears every message of the line. The number is always 0.
    std::function<void(const std::string& text, int number, bool callActive)> OnStatus;
    bool ShowStatusDialog = true;

private:
    void ReportEvents();

    TModemLine line_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

/// Null while there is none.
extern TMVDial* Dialer;

} // namespace pelmora
