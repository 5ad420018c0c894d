/*
 * Runs a digest over a text and spells it in hexadecimal; the two named hashes only choose the
 * algorithm.
 */
#include "app/crypto/HashUtil.h"

#include <exception>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"

std::string HashUtil::GetMD5Hash(std::string_view str) {
    return GetHash(Digest::Md5, str);
}

std::string HashUtil::GetSHA1Hash(std::string_view str) {
    return GetHash(Digest::Sha1, str);
}

std::string HashUtil::GetHash(Algorithm algorithm, std::string_view str) {
    // Callers see no exception: "" is their sign of failure, since even an empty text has a
    // digest.
    try {
        return Hex::Upper(algorithm(str));
    } catch (const std::exception& error) {
        Console::Error(fmt::format("[HashUtil] [GetHash] {0}", error.what()));
        return {};
    }
}
