#include "update/NewFileCheck.h"

#include <system_error>

namespace varolis {

namespace fs = std::filesystem;

SignatureResult CheckNewFile(const fs::path& file, std::string_view trustedSigner, std::string_view program,
                             std::string_view version)
{
    // Nobody else can then rewrite the bytes between check and swap; swapping
    // the directory entry needs write access to the folder, which would already
    // let one replace the executable itself.
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) {
        return Fault{Doing::Check, FaultPath(file), make_error_code(SignatureRefusal::NotPlainFile)};
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    if (error) {
        return Fault{Doing::SetPermissions, FaultPath(file), error};
    }
    return VerifySignedFile(file, trustedSigner, program, version);
}

}  // namespace varolis
