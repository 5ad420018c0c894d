#pragma once

#include <string>
#include <string_view>

// The cipher of the online configuration files and the shop catalogue. Its key and IV seed are settings. Decrypting
// throws a CryptoError for anything that was not encrypted with them.
namespace AESUtil {

// The encrypted form is Base64.
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);

std::string EncryptBytes(std::string_view bytes);
std::string DecryptBytes(std::string_view bytes);

}  // namespace AESUtil
