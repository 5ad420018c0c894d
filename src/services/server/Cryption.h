#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/crypto/Aes.h"

// The cipher of the payloads that travel to and from the game server, as Base64.
class Cryption {
public:
    explicit Cryption(Aes aes) : aes(std::move(aes)) {}

    std::string Encrypt(std::string_view text) const { return aes.EncryptToBase64(text); }
    // Throws a CryptoError for anything that was not encrypted with the same key.
    std::string Decrypt(std::string_view text) const { return aes.DecryptFromBase64(text); }

private:
    Aes aes;
};
