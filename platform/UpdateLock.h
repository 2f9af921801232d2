// The lock that lets one update at a time work on a program: a lock file
// beside the program ("varolis.lock" for /opt/varolis), held by one process
// from the moment the lock is taken until it is released or the process ends
// (a lock left by a process that no longer runs is taken over).
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace varolis {

class UpdateLock {
public:
    enum class State {
        Held,            // this process holds the lock
        TakenByAnother,  // another update of this program is under way
        Unavailable,     // no lock file can be made there (a read-only folder, ...)
    };

    // Tries once to take the lock for the program at `programPath`, without waiting.
    explicit UpdateLock(const QString& programPath);
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;
    // Releases the lock when it is held.
    ~UpdateLock();

    State state() const { return state_; }
    // The lock file's path.
    QString path() const;

private:
    std::unique_ptr<QLockFile> file_;
    State state_ = State::Unavailable;
};

}  // namespace varolis
