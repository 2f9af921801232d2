// The installation's update settings: where the manifest is published and whose
// signature a new executable must carry. Compiled in from CMake; tests replace them.
#pragma once

#include <string>

namespace varolis {

struct UpdateSettings {
    std::string manifestUrl;
    std::string trustedSigner;  // minisign public key (base64 line); empty refuses every update
};

UpdateSettings& InstallationUpdateSettings();

}  // namespace varolis
