#pragma once

#include "platform/system/Exception.h"

#include <string>

namespace pelmora {

/// A failure of the telephone line, with its result code.
class ETapiError : public Exception {
public:
    explicit ETapiError(int code);

    int ErrorCode;
};

constexpr bool IsTapiError(int code)
{
    return code < 0;
}

[[noreturn]] void RaiseTapiError(int code);
void CheckTapiResult(int code);

/// Folds the codes of requests, lines and phones into one range of message numbers.
int TapiMessageId(int code);
/// A code that is not negative is an error number of the operating system.
std::string TapiErrorText(int code);

} // namespace pelmora
