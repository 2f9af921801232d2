// A new file that only this process can know of: created in a given folder
// under a name with a random part no one can guess beforehand, by a creation
// that fails rather than open anything already there (no file, no link), and
// readable and writable by its owner alone. The update downloads, checks and
// installs the new program under such a name, so no other process can slip
// other bytes in between the check and the swap.
#pragma once

#include "platform/Fault.h"

#include <filesystem>

namespace varolis {

class PrivateFile {
public:
    // Creates `stem` + "-" + a random part in the folder of `stem`
    // (/opt/varolis.new -> /opt/varolis.new-3fK9qZ2a). On failure the file is
    // not open and CreationFault() says why.
    explicit PrivateFile(const std::filesystem::path& stem);
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;
    // Closes the descriptor and removes the file, unless it has been renamed
    // away (put in place) meanwhile: a file that was not used is never left
    // behind, also when an error passes through.
    ~PrivateFile();

    bool IsOpen() const { return descriptor_ >= 0; }
    // The open descriptor (read and write), -1 when the creation failed or
    // after Close.
    int Descriptor() const { return descriptor_; }
    const std::filesystem::path& Path() const { return path_; }
    // Why the file could not be created; only when it is not open.
    const Fault& CreationFault() const { return fault_; }
    // Closes the descriptor once the file is written: a program file still
    // open for writing cannot be started.
    void Close();
    // Closes the descriptor and deletes the file at Path() (nothing when it
    // was renamed away).
    void Remove();

private:
    int descriptor_ = -1;
    std::filesystem::path path_;
    Fault fault_;
};

// Deletes the files an earlier PrivateFile of `stem` left behind when its
// process was killed: only regular files under exactly such a name
// (`stem` + "-" + ten letters and digits) that belong to this user. The caller
// makes sure no other process is using them (the update holds its lock).
void RemovePrivateLeftovers(const std::filesystem::path& stem);

}  // namespace varolis
