// The mark a running Varolis leaves for its installer and uninstaller. On
// Windows it is a named mutex of the user's session, held from the program's
// start to the end of its process, which they look for before they write or
// remove any file of the program, since a running program's files cannot be
// replaced or deleted. Debian's package tools replace files by renaming, which
// a running program does not hinder: elsewhere the mark is nothing.
#pragma once

#include <string>
#include <string_view>

namespace varolis {

// The mutex's name: "Local\" and the application id ("example.tervane.Varolis").
std::string RunningMarkName(std::string_view applicationId);

class RunningMark {
public:
    explicit RunningMark(std::string_view applicationId);
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    void* mutex_ = nullptr;  // the Windows handle; null elsewhere or when it could not be made
};

}  // namespace varolis
