/*
 * Checks that enumerators can be listed, named and parsed when their numbers have gaps.
 */
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"

namespace {

enum class Gapped : uint8_t { First = 1, Far_Off = 63 };

}  // namespace

TEST(EnumNames, KnowsEnumeratorsByNameAndNumber) {
    EXPECT_EQ(EnumTypeName<Gapped>(), "Gapped");
    EXPECT_THAT(EnumValues<Gapped>(), testing::ElementsAre(Gapped::First, Gapped::Far_Off));
    EXPECT_EQ(EnumName(Gapped::Far_Off), "Far_Off");
    // A number without an enumerator is written as digits.
    EXPECT_EQ(EnumName(Gapped{200}), "200");
    EXPECT_EQ(ParseEnum<Gapped>("First"), Gapped::First);
    EXPECT_EQ(ParseEnum<Gapped>("63"), Gapped::Far_Off);
    // Parsing heeds case, takes the whole text or nothing, and refuses 256 because it does not fit
    // the uint8_t underneath.
    for (const char* text : {"", "first", "1x", "256"}) EXPECT_FALSE(ParseEnum<Gapped>(text)) << text;
}
