// Why an operation failed, as the operation found it: what was being done, on
// which file or host, and the code the system (or our own check) gave, with the
// system's own description where its code has none of its own (Qt Network
// describes each failed request). A fault is filled in at the failing call,
// carried up unchanged through platform/, the update core and the transfer,
// and put into words once, by the window that shows it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace varolis {

// What was being done when the fault arose.
enum class Doing : std::uint8_t {
    Open,            // opening a file to read it
    Examine,         // learning a file's kind, size or owner
    Read,            // reading a file's bytes
    Create,          // creating a file
    AddToFolder,     // adding entries to a folder
    Write,           // writing a file's bytes
    Sync,            // writing a file or a folder through to the disk
    SetPermissions,  // giving a file its permissions
    Rename,          // moving a file to another name (`other`)
    Link,            // giving a file a second name (`other`)
    Copy,            // copying a file to another name (`other`)
    Remove,          // deleting a file
    Lock,            // taking the update's lock
    Start,           // starting a program
    Request,         // asking a host for an address
    Receive,         // receiving the body of an answer
    Check,           // checking a file's signature
};

struct Fault {
    Doing doing = Doing::Open;
    std::string subject = {};   // the file (UTF-8 path) or the host it concerned
    std::error_code code = {};  // errno, GetLastError, or a code of our own checks
    std::string other = {};     // the second file of a rename, link or copy; the text at fault (a header)
    std::string cause = {};     // the system's own words, where `code` has none of its own

    // The system's description of the fault, as the system words it.
    std::string SystemWords() const { return cause.empty() ? code.message() : cause; }
};

// A path as a fault keeps it: UTF-8.
std::string FaultPath(const std::filesystem::path& path);

// The fault of the call that has just failed, from errno, which is read here
// and nowhere else.
Fault ErrnoFault(Doing doing, const std::filesystem::path& subject, const std::filesystem::path& other = {});

#ifdef _WIN32
// The same from GetLastError.
Fault LastWindowsFault(Doing doing, const std::filesystem::path& subject, const std::filesystem::path& other = {});
#endif

}  // namespace varolis
