#include "services/Tapiutil.h"

#include "platform/system/ModemLine.h"

#include <cstdio>
#include <system_error>

namespace pelmora {

namespace {

constexpr unsigned kLineErrors = 0x8000;
constexpr unsigned kPhoneErrors = 0x9000;
constexpr int kFirstLineMessage = 0xE000;
constexpr int kFirstPhoneMessage = 0xF000;

constexpr std::pair<int, const char*> kErrorTexts[] = {
    {kLineInUse, "The line device is already in use"},
    {kLineBadDevice, "There is no such line device (no modem was found)"},
    {kLineBadAddress, "The number cannot be dialed"},
    {kLineNoDevice, "The modem does not answer"},
    {kLineFailed, "The operation failed"},
    {kLineUnavailable, "The line is not available"},
    {static_cast<int>(0x90000001), "The phone device is already in use"},
    {-18, "Invalid pointer"},
    {-1, "The call was disconnected"}};

} // namespace

ETapiError::ETapiError(int code) : Exception("TAPI error: " + TapiErrorText(code)), ErrorCode(code) {}

void RaiseTapiError(int code)
{
    throw ETapiError(code);
}

void CheckTapiResult(int code)
{
    if (IsTapiError(code))
        RaiseTapiError(code);
}

int TapiMessageId(int code)
{
    const int number = code & 0xFFFF;
    switch (static_cast<unsigned>(code) >> 16) {
    case kLineErrors: return kFirstLineMessage + number;
    case kPhoneErrors: return kFirstPhoneMessage + number;
    default: return number;
    }
}

std::string TapiErrorText(int code)
{
    if (!IsTapiError(code))
        return std::system_category().message(code);
    for (const auto& [known, text] : kErrorTexts) {
        if (known == code)
            return text;
    }
    char text[32];
    std::snprintf(text, sizeof text, "Unknown TAPI error %08X", static_cast<unsigned>(code));
    return text;
}

} // namespace pelmora
