#pragma once

#include "platform/system/Exception.h"

#include <string>

namespace pelmora::test {

/// The message of the pelmora::Exception that the action throws, or "no error".
template <typename Action>
std::string ErrorOf(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace pelmora::test
