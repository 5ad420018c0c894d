/*
 * Encrypts and decrypts through OpenSSL, where the key's length picks AES-128, 192 or 256 and an
 * empty IV picks ECB over CBC. Cbc checks the IV and the private constructor checks the key, so
 * Run can build the cipher's name from their sizes. Both directions meet in Run, which makes a
 * fresh context for each call and leaves the object unchanged.
 */
#include "engine/crypto/Aes.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"

namespace {

constexpr size_t kAesBlockBytes = 16;

}  // namespace

Aes::Aes(std::string key, std::string iv) : key(std::move(key)), iv(std::move(iv)) {
    const size_t size = this->key.size();
    if (size != 16 && size != 24 && size != 32) throw CryptoError("an AES key has 16, 24 or 32 bytes");
}

Aes Aes::Cbc(std::string key, std::string iv) {
    if (iv.size() != kAesBlockBytes) throw CryptoError("an AES IV has 16 bytes");
    return {std::move(key), std::move(iv)};
}

Aes Aes::CbcFromSeed(std::string key, std::string_view ivSeed) {
    // The 16 bytes of the MD5 become 32 hex digits, and the first 16 characters themselves serve
    // as the IV, not the 8 bytes they spell.
    return Cbc(std::move(key), Hex::Lower(Digest::Md5(ivSeed)).substr(0, kAesBlockBytes));
}

Aes Aes::Ecb(std::string key) {
    return {std::move(key), ""};
}

std::string Aes::Encrypt(std::string_view plain) const {
    return Run(plain, true);
}

std::string Aes::Decrypt(std::string_view encrypted) const {
    return Run(encrypted, false);
}

std::string Aes::EncryptToBase64(std::string_view plain) const {
    return Base64::Encode(Encrypt(plain));
}

std::string Aes::DecryptFromBase64(std::string_view text) const {
    return Decrypt(Base64::Decode(text));
}

std::string Aes::Run(std::string_view input, bool isEncrypting) const {
    const std::string name = fmt::format("AES-{}-{}", key.size() * 8, iv.empty() ? "ECB" : "CBC");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int whole = 0;
    int last = 0;
    if (!EVP_CipherInit(context.get(), EVP_get_cipherbyname(name.c_str()), AsBytes(key), AsBytes(iv), isEncrypting) ||
        !EVP_CipherUpdate(context.get(), AsWritableBytes(output), &whole, AsBytes(input), std::ssize(input)) ||
        !EVP_CipherFinal_ex(context.get(), AsWritableBytes(output) + whole, &last)) {
        throw CryptoError(isEncrypting ? "cannot encrypt" : "cannot decrypt: wrong key or damaged data");
    }
    // The two calls report what they wrote, and the unused room is cut off.
    output.resize(whole + last);
    return output;
}
