#include "baker/core/Cache.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace {

std::filesystem::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return std::filesystem::path(cache) / "pipguard";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".cache/pipguard";
}

void Remember(const std::filesystem::path& entry, std::string_view bytes) {
    // Other threads and other builds may be making the same entry, so each writes under a name of its own.
    const auto own = fmt::format("{}.{}", entry.string(), gettid());
    try {
        Files::Write(own, bytes);
        std::filesystem::rename(own, entry);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
}

}  // namespace

std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first<16>(), ""));
}

std::string Cached(std::string_view inputs, const std::function<std::string()>& make) {
    const auto entry = CacheFolder() / Fingerprint(inputs);
    if (auto known = Files::Read(entry)) return std::move(*known);
    std::string made = make();
    Remember(entry, made);
    return made;
}
