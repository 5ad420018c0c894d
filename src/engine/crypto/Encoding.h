#pragma once

#include <string>
#include <string_view>

// Ways to spell bytes as text. Bytes travel in strings throughout the engine.

namespace Base64 {

// The standard alphabet, padded with "=", on one line.
std::string Encode(std::string_view bytes);
// Skips white space, and throws a CryptoError at anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64

namespace Hex {

std::string Lower(std::string_view bytes);
std::string Upper(std::string_view bytes);

}  // namespace Hex

// A string's bytes as C libraries want them.
inline const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* AsWritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
