/*
 * Computes digests through one helper that sizes its result by the algorithm, 16 bytes for MD5, 20
 * for SHA-1 and 32 for SHA-256, and compares two of them.
 */
#include "engine/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

namespace {

std::string DigestWith(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), AsWritableBytes(digest), nullptr, algorithm, nullptr)) {
        throw CryptoError("the digest is not available");
    }
    return digest;
}

}  // namespace

std::string Digest::Md5(std::string_view bytes) {
    return DigestWith(EVP_md5(), bytes);
}

std::string Digest::Sha1(std::string_view bytes) {
    return DigestWith(EVP_sha1(), bytes);
}

std::string Digest::Sha256(std::string_view bytes) {
    return DigestWith(EVP_sha256(), bytes);
}

bool Digest::Matches(std::string_view a, std::string_view b) {
    // The lengths must agree first, because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
