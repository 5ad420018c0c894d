/*
 * Fills a string of the asked length from OpenSSL's generator, and throws when the generator
 * reports failure.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

std::string SecureRandom::Bytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(AsWritableBytes(bytes), std::ssize(bytes)) != 1) throw CryptoError("no secure random numbers");
    return bytes;
}
