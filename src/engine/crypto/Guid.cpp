/*
 * Makes version 4 GUIDs from 16 bytes and checks their spelling. The bytes come from the secure
 * generator until Seed is called; from then on they are cut from the SHA-256 of the seed and a
 * running count, such as "7/0" and then "7/1" for seed 7.
 */
#include "engine/crypto/Guid.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include <fmt/core.h>

#include "engine/core/Lasting.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/SecureRandom.h"

namespace {

constexpr size_t kGuidBytes = 16;
constexpr size_t kHyphens[] = {8, 13, 18, 23};

struct GuidSource {
    std::optional<uint32_t> seed;
    int made = 0;

    std::string NextBytes() {
        if (!seed) return SecureRandom::Bytes(kGuidBytes);
        return Digest::Sha256(fmt::format("{}/{}", *seed, made++)).substr(0, kGuidBytes);
    }
};

}  // namespace

std::string Guid::New() {
    std::string text = NewDigits();
    // The positions are those in the finished text, so they must be filled in ascending order.
    for (const size_t hyphen : kHyphens) text.insert(hyphen, "-");
    return text;
}

bool Guid::IsGuid(std::string_view text) {
    constexpr size_t kLength = 2 * kGuidBytes + std::size(kHyphens);
    if (text.size() != kLength) return false;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isHyphen = std::ranges::find(kHyphens, at) != std::end(kHyphens);
        const auto c = static_cast<unsigned char>(text[at]);
        // The version and variant digits are not looked at.
        if (isHyphen ? c != '-' : !std::isxdigit(c) || std::isupper(c)) return false;
    }
    return true;
}

std::string Guid::NewDigits() {
    std::string bytes = Lasting<GuidSource>().NextBytes();
    // The version and variant marks of a random GUID.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return Hex::Lower(bytes);
}

void Guid::Seed(uint32_t seed) {
    // The count returns to 0 as well, so seeding again with the same number repeats the same
    // identifiers.
    Lasting<GuidSource>() = {seed};
}
