// The desktop's "open": a web address or a document opens in its default
// application, an executable file is started. The call hands the target over
// and waits for no answer beyond whether it could be handed over: a fault
// (Doing::Start) when the program could not be started or no application took
// the address; the system's words where it gives any.
// Tests install a handler so that nothing is launched.
#pragma once

#include "platform/Result.h"

#include <QString>

#include <functional>

namespace varolis {

Result<> ShellOpen(const QString& target);

using ShellOpenHandler = std::function<Result<>(const QString& target)>;
// Replaces what ShellOpen does; an empty handler restores the desktop's own.
// Returns the handler that was installed before.
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

}  // namespace varolis
