// Reads the password of an encrypted secret key for the release tool: on a
// terminal it asks on standard error and reads without echo; otherwise it
// reads one line from standard input (for scripted releases).
#pragma once

#include <optional>
#include <string>

namespace varolis {

std::optional<std::string> ReadPassword(const char* prompt);

}  // namespace varolis
