#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Raised for a key of the wrong length, and for input that is not what a cipher or an encoding produces.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES with PKCS7 padding under one key of 16, 24 or 32 bytes. Every message starts afresh from the same IV, and one
// cipher may serve several threads.
class Aes {
public:
    static Aes Cbc(std::string key, std::string iv);
    // The IV is the first half of the seed's MD5 digest, spelt in lower-case hexadecimal.
    static Aes CbcFromSeed(std::string key, std::string_view ivSeed);
    static Aes Ecb(std::string key);

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view encrypted) const;

    std::string EncryptToBase64(std::string_view plain) const;
    std::string DecryptFromBase64(std::string_view text) const;

private:
    Aes(std::string key, std::string iv);

    std::string Run(std::string_view input, bool isEncrypting) const;

    std::string key;
    // Empty in ECB mode.
    std::string iv;
};
