#pragma once

#include <string>
#include <string_view>

// Digests and ciphers as the programs md5sum and openssl compute them, so that a wire format is checked against
// something other than our own code.
namespace ReferenceTools {

// In lower-case hexadecimal.
std::string Md5(std::string_view text);

// AES to and from Base64: CBC, or ECB when `iv` is empty.
std::string Encrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string Decrypt(std::string_view key, std::string_view iv, std::string_view text);

}  // namespace ReferenceTools
