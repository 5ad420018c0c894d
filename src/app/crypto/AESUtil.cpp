/*
 * Passes each call on to the content cipher that Settings holds, so the Base64 pair and the raw
 * pair work with the same cipher.
 */
#include "app/crypto/AESUtil.h"

#include "settings/Settings.h"

std::string AESUtil::Encrypt(std::string_view text) {
    return Settings::Get().ContentCipher().EncryptToBase64(text);
}

std::string AESUtil::Decrypt(std::string_view text) {
    return Settings::Get().ContentCipher().DecryptFromBase64(text);
}

// The result is raw bytes, not printable text.
std::string AESUtil::EncryptBytes(std::string_view bytes) {
    return Settings::Get().ContentCipher().Encrypt(bytes);
}

std::string AESUtil::DecryptBytes(std::string_view bytes) {
    return Settings::Get().ContentCipher().Decrypt(bytes);
}
