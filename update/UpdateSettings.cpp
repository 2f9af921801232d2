/*
 * Builds the update settings once from compiled installation values and returns that same
 * modifiable object on every call.
 */
#include "update/UpdateSettings.h"

#include "InstallationSettings.h"

namespace varolis {

UpdateSettings& InstallationUpdateSettings()
{
    static UpdateSettings settings{std::string(installation::ManifestUrl), std::string(installation::TrustedSigner)};
    return settings;
}

}  // namespace varolis
