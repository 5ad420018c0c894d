/*
 * Compares the digests of "abc" with the known MD5 and SHA-1 values.
 */
#include <gtest/gtest.h>

#include "app/crypto/HashUtil.h"

TEST(HashUtil, SpellsDigestsInUpperCase) {
    EXPECT_EQ(HashUtil::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(HashUtil::GetSHA1Hash("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}
