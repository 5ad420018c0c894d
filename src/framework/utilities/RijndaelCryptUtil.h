#pragma once

#include <string>
#include <string_view>

// The cipher of the asset bundles: AES in ECB mode with PKCS7 padding. A key has 16, 24 or 32 bytes, and an empty one
// stands for M_KEY. A bad key or a damaged input throws a CryptoError.
namespace RijndaelCryptUtil {

// The setting "assetBundleKey".
std::string M_KEY();

std::string EncryptBytes(std::string_view pByte, std::string_view pKey = {});
std::string DecryptBytes(std::string_view pByte, std::string_view pKey = {});
// The ciphertext of a text is spelt in Base64.
std::string Encrypt(std::string_view pString, std::string_view pKey = {});
std::string Decrypt(std::string_view pString, std::string_view pKey = {});

}  // namespace RijndaelCryptUtil
