#include "services/classMVDial.h"

#include "platform/ui/Guard.h"
#include "services/FMVDialerStatus.h"
#include "services/Tapiutil.h"

#include <span>

namespace pelmora {

TMVDial* Dialer = nullptr;

namespace {

// Each state and each mode is one bit; these are their names, from the lowest bit.
constexpr const char* kStates[] = {"IDLE",           "OFFERING",           "ACCEPTED",     "DIALTONE",
                                   "DIALING",        "RINGBACK",           "BUSY",         "SPECIALINFO",
                                   "CONNECTED",      "PROCEEDING",         "ONHOLD",       "CONFERENCED",
                                   "ONHOLDPENDCONF", "ONHOLDPENDTRANSFER", "DISCONNECTED", "UNKNOWN"};
constexpr const char* kDialToneModes[] = {"NORMAL", "SPECIAL", "INTERNAL", "EXTERNAL", "UNKNOWN", "UNAVAIL"};
constexpr const char* kBusyModes[] = {"STATION", "TRUNK", "UNKNOWN", "UNAVAIL"};
constexpr const char* kDisconnectModes[] = {"NORMAL",      "UNKNOWN",    "REJECT",       "PICKUP",
                                            "FORWARDED",   "BUSY",       "NOANSWER",     "BADADDRESS",
                                            "UNREACHABLE", "CONGESTION", "INCOMPATIBLE", "UNAVAIL"};

std::string BitName(std::span<const char* const> names, int value, const std::string& otherwise)
{
    for (std::size_t bit = 0; bit < names.size(); ++bit) {
        if (value == 1 << bit)
            return names[bit];
    }
    return otherwise + " (" + std::to_string(value) + ")";
}

std::string Describe(const TLineEvent& event)
{
    // Appended piece by piece: GCC 12 at -O3 takes the sum of temporaries for an overflow.
    std::string text;
    switch (event.Message) {
    case lmCallState:
        text.append("state is ")
            .append(TMVDial::CallStateName(event.Param1))
            .append(" (")
            .append(TMVDial::CallStateModeName(event.Param1, event.Param2))
            .append(")");
        break;
    case lmReply: text.append("line reply, result = ").append(std::to_string(event.Param2)); break;
    default: text.append("#").append(std::to_string(event.Message));
    }
    return text;
}

void CheckService(const std::string& step, int result)
{
    if (IsTapiError(result))
        throw Exception("Can not " + step +
                        " telephone services\rSystem message is: " + ETapiError(result).what());
}

} // namespace

TMVDial::TMVDial()
{
    Dialer = this;
}

TMVDial::~TMVDial()
{
    if (Dialer == this)
        Dialer = nullptr;
}

void TMVDial::Dial(std::string number)
{
    FilterNumber(number);
    if (number.empty())
        return;
    try {
        CloseLine();
        OpenLine();
        CheckTapiResult(line_.MakeCall(number));
        ReportEvents();
        if (ShowStatusDialog) {
            TFormMVDialerStatus().ShowModal();
            HangUp();
        }
    } catch (const std::exception& error) {
        throw Exception("Can not perform call to: " + number +
                        "\r\rThe system returned the following message: \r" + error.what());
    }
}

void TMVDial::OpenLine()
{
    if (LineOpen())
        return;
    CheckService("startup", line_.Open());
    notifier_ = std::make_unique<QSocketNotifier>(line_.Descriptor(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                     [this] { Guard([&] { ReportEvents(); }); });
}

void TMVDial::CloseLine()
{
    notifier_.reset();
    CheckService("shutdown", line_.Shutdown());
}

void TMVDial::FilterNumber(std::string& number)
{
    std::erase_if(number, [](char c) { return (c < '0' || c > '9') && c != ','; });
}

std::string TMVDial::CallStateName(int state)
{
    return BitName(kStates, state, "Unknown");
}

std::string TMVDial::CallStateModeName(int state, int mode)
{
    std::span<const char* const> modes;
    switch (state) {
    case lsDialTone: modes = kDialToneModes; break;
    case lsBusy: modes = kBusyModes; break;
    case lsDisconnected: modes = kDisconnectModes; break;
    }
    return BitName(modes, mode, "Undefined");
}

void TMVDial::ReportEvents()
{
    const std::vector<TLineEvent> events = line_.TakeEvents();
    notifier_->setEnabled(!line_.Lost());
    for (const TLineEvent& event : events) {
        if (OnStatus)
            OnStatus("Device 0 - " + Describe(event), 0,
                     event.Param1 != lsIdle && event.Param1 != lsDisconnected);
    }
}

} // namespace pelmora
