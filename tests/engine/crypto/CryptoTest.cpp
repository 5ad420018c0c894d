/*
 * Compares the digests, Base64, AES and GUID code with results from elsewhere: published values,
 * fixed pairs and the openssl program. Bad input is expected to throw CryptoError instead of
 * giving a partial result.
 */
#include <gmock/gmock.h>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Guid.h"
#include "support/ReferenceTools.h"

TEST(Crypto, DigestsMatchThePublishedValues) {
    EXPECT_EQ(Hex::Upper(Digest::Md5("abc")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Hex::Lower(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex::Lower(Digest::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Base64IsStrict) {
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFB\xFF\0\0", 4), "+/8AAA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
    }
    // Missing, misplaced or repeated padding, data after the padding, and characters outside the
    // standard alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9\xC3"}) {
        EXPECT_THROW(Base64::Decode(text), CryptoError) << text;
    }
}

TEST(Crypto, AesAgreesWithTheOpensslProgram) {
    const std::string key = Guid::NewDigits();
    // The second half of the 32 digits, so both 16-byte and 32-byte keys are covered.
    const std::string shortKey = key.substr(16);
    // CbcFromSeed has to derive this same vector: the first 16 characters of the seed's MD5 text.
    const std::string iv = ReferenceTools::Md5("seed").substr(0, 16);
    const Aes cbc = Aes::CbcFromSeed(shortKey, "seed");
    // Nothing, exactly one block and a text that ends inside its third block, since padding
    // behaves differently for each.
    for (const std::string plain : {"", "sixteen bytes ok", "Würfel, and more than two blocks of them"}) {
        EXPECT_EQ(cbc.EncryptToBase64(plain), ReferenceTools::Encrypt(shortKey, iv, plain));
        EXPECT_EQ(cbc.DecryptFromBase64(ReferenceTools::Encrypt(shortKey, iv, plain)), plain);
        EXPECT_EQ(Aes::Ecb(key).EncryptToBase64(plain), ReferenceTools::Encrypt(key, "", plain));
    }
}

TEST(Crypto, AesRefusesBadKeysAndDamagedInput) {
    const std::string key(16, 'k');
    EXPECT_THROW(Aes::Ecb("short"), CryptoError);
    EXPECT_THROW(Aes::Cbc(key, ""), CryptoError);
    const Aes cipher = Aes::Ecb(key);
    const std::string encrypted = cipher.Encrypt("more than one block of text");
    // The 27 characters encrypt to 32 bytes. None of these cuts can pass: 0 has no block, 16 lacks
    // the one with the padding, and 31 is not a whole number of blocks.
    for (const size_t size : {0, 16, 31}) EXPECT_THROW(cipher.Decrypt(encrypted.substr(0, size)), CryptoError) << size;
}

TEST(Crypto, GuidsRepeatOnlyWithTheSeed) {
    EXPECT_THAT(Guid::New(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());
    // Seeding restarts the sequence, so the same seed gives the same first GUID, while the next
    // one drawn still differs.
    Guid::Seed(7);
    const std::string first = Guid::New();
    EXPECT_NE(Guid::New(), first);
    Guid::Seed(8);
    EXPECT_NE(Guid::New(), first);
    Guid::Seed(7);
    EXPECT_EQ(Guid::New(), first);
}
