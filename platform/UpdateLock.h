// The lock that lets one update at a time work on a program: the system's
// lock (flock, LockFileEx) on an open lock file beside the program
// ("varolis.lock" for /opt/varolis), held from the moment it is taken until it
// is released or the process ends, whatever the process's id; the system lets
// go of it for a process that ended, so neither an empty file nor a file a
// killed update left blocks a later update.
#pragma once

#include "platform/Fault.h"

#include <QString>

namespace varolis {

class UpdateLock {
public:
    enum class State {
        Held,            // this process holds the lock
        TakenByAnother,  // another update of this program is under way
        Unavailable,     // no lock file can be opened there (a read-only folder, ...)
    };

    // Tries once to take the lock for the program at `programPath`, without waiting.
    explicit UpdateLock(const QString& programPath);
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;
    // Removes the lock file and releases the lock when it is held.
    ~UpdateLock();

    State state() const { return state_; }
    // Why the lock is not held (Doing::Lock on the lock file); only then.
    const Fault& LockFault() const { return fault_; }
    // The lock file's path.
    QString path() const { return path_; }

private:
    QString path_;
    State state_ = State::Unavailable;
    Fault fault_;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int handle_ = -1;
#endif
};

}  // namespace varolis
