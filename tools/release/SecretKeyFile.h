// minisign secret key files for the release tool: the "untrusted comment:"
// line and the base64 line holding the algorithms, the scrypt salt and limits,
// and the key id, secret key and checksum, which an encrypted key keeps
// xor-ed with the scrypt output of its password. Keys made with
// `minisign -G -W` are not encrypted and load without a password.
#pragma once

#include "update/Minisign.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varolis {

struct SecretKeyLoad {
    std::optional<MinisignSecretKey> key;
    std::string error;  // one line, never any part of the key or the password
};

// Asked only for an encrypted key; nullopt when no password could be read.
using PasswordSource = std::function<std::optional<std::string>()>;

SecretKeyLoad ParseMinisignSecretKey(std::string_view text, const PasswordSource& password);

// The public half of a loaded secret key.
MinisignPublicKey PublicKeyOf(const MinisignSecretKey& key);

}  // namespace varolis
