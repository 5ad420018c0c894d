/*
 * Encrypts and decrypts bytes or text with AES. Each call builds its own cipher through
 * BundleCipher, so nothing is kept between calls, and the bytes pair differs from the text pair
 * only in how the ciphertext is spelt.
 */
#include "framework/utilities/RijndaelCryptUtil.h"

#include "engine/crypto/Aes.h"
#include "engine/system/SettingsFile.h"

namespace {

Aes BundleCipher(std::string_view key) {
    // What was encrypted under one key has to be decrypted under the same one, so both directions
    // choose it here.
    return Aes::Ecb(key.empty() ? RijndaelCryptUtil::M_KEY() : std::string(key));
}

}  // namespace

std::string RijndaelCryptUtil::M_KEY() {
    return SettingsFile::Text("assetBundleKey");
}

std::string RijndaelCryptUtil::EncryptBytes(std::string_view pByte, std::string_view pKey) {
    return BundleCipher(pKey).Encrypt(pByte);
}

std::string RijndaelCryptUtil::DecryptBytes(std::string_view pByte, std::string_view pKey) {
    return BundleCipher(pKey).Decrypt(pByte);
}

std::string RijndaelCryptUtil::Encrypt(std::string_view pString, std::string_view pKey) {
    return BundleCipher(pKey).EncryptToBase64(pString);
}

std::string RijndaelCryptUtil::Decrypt(std::string_view pString, std::string_view pKey) {
    return BundleCipher(pKey).DecryptFromBase64(pString);
}
