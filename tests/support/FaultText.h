// A fault as a failed assertion prints it: what, on what, and the cause.
#pragma once

#include "platform/Fault.h"

#include <string>

namespace varolis::test {

inline std::string FaultText(const Fault& fault)
{
    return std::to_string(static_cast<int>(fault.doing)) + " " + fault.subject + ": " + fault.SystemWords();
}

}  // namespace varolis::test
