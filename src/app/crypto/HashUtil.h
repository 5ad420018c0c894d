#pragma once

#include <string>
#include <string_view>

// Digests of a text in upper-case hexadecimal, as request signatures need them. An error is logged and gives "".
namespace HashUtil {

using Algorithm = std::string (*)(std::string_view bytes);

std::string GetMD5Hash(std::string_view str);
std::string GetSHA1Hash(std::string_view str);
std::string GetHash(Algorithm algorithm, std::string_view str);

}  // namespace HashUtil
