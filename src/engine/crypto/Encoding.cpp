/*
 * Converts raw bytes to Base64 or hexadecimal text, and Base64 back to bytes, with OpenSSL doing
 * the Base64 work between steps that size, check and trim its buffers.
 */
#include "engine/crypto/Encoding.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/crypto/Aes.h"

std::string Base64::Encode(std::string_view bytes) {
    // OpenSSL ends its output with a zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // A part group counts as a whole one: 4 bytes need (4 + 2) / 3 * 4 = 8 characters, and the
    // resize drops the extra place for the zero.
    text.resize(EVP_EncodeBlock(AsWritableBytes(text), AsBytes(bytes), std::ssize(bytes)));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL reads "=" as a zero wherever it stands and forgives stray endings, so the shape is checked here.
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    // This runs from the first character outside the alphabet to the end, so a stray one in the
    // middle fails the comparison below.
    const std::string_view padding(std::ranges::find_if_not(packed, isDigit), packed.end());
    const bool isWellFormed = packed.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (!isWellFormed || EVP_DecodeBlock(AsWritableBytes(bytes), AsBytes(packed), std::ssize(packed)) < 0) {
        throw CryptoError("the text is not Base64");
    }
    // OpenSSL counts padded places as bytes: "TQ==" gives three, of which two are dropped.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Hex::Lower(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::span(AsBytes(bytes), bytes.size()), ""));
}

std::string Hex::Upper(std::string_view bytes) {
    return fmt::format("{:02X}", fmt::join(std::span(AsBytes(bytes), bytes.size()), ""));
}
