/*
 * Checks the small helpers for weighted draws, written durations and prices, and player names. The
 * name test writes its own tables, so its results don't depend on the shipped ones.
 */
#include <array>
#include <cstdint>
#include <set>

#include "app/config/ConfigHelper.h"
#include "app/util/NameUtils.h"
#include "app/util/RandomUtil.h"
#include "app/util/Utils.h"
#include "support/RecordsTest.h"
#include "support/TemporaryResources.h"

using GameUtilitiesTest = RecordsTest;

TEST_F(GameUtilitiesTest, AnIndexIsAsLikelyAsItsWeight) {
    std::array<int, 3> drawn{};
    // Together these weights do not fit in a byte.
    for (int i = 0; i < 4000; ++i) ++drawn.at(RandomUtil::GetRandomIndexByProbs(std::array<uint8_t, 3>{240, 0, 80}));
    // The expected share is 4000 * 240 / 320 = 3000, with a margin of over four standard
    // deviations.
    EXPECT_NEAR(drawn[0], 3000, 120);
    EXPECT_EQ(drawn[1], 0);
    // When all weights are zero the last index is returned; an empty list gives -1.
    EXPECT_EQ(RandomUtil::GetRandomIndexByProbs(std::array{0, 0, 0}), 2);
    EXPECT_EQ(RandomUtil::GetRandomIndexByProbs(std::vector<int>()), -1);
}

TEST_F(GameUtilitiesTest, DurationsAndPricesAreWrittenOut) {
    // Hours appear only from 3600 seconds on and don't roll over into days: 90061 is 25 hours, 1
    // minute and 1 second.
    const std::pair<int, std::string> durations[] = {{5, "00:05"},    {59, "00:59"},      {60, "01:00"},
                                                     {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(Utils::StrFromTimeSpan(seconds), text);
    EXPECT_EQ(Utils::AddBlank("US$4.99"), "US$ 4.99");
    EXPECT_EQ(Utils::AddBlank("Free"), "Free");
}

TEST_F(GameUtilitiesTest, NamesAreMadeUpAndVetted) {
    // One row more than is drawn from; the first row is the one left out, so its name must not
    // turn up.
    std::vector<NameBankBean> parts(NameBankBean::kDrawnRows + 1, {.name = "o"});
    parts.front().name = "never";
    const TemporaryResources resources;
    resources.Write("Config/Bean/NameBankBean", SerializeUtil::SerializeToBinary(parts));
    // The line ends have to be stripped for "bother" to match, and the blank line must not become
    // an empty word, which every name would contain.
    resources.Write("Config/Text/badword", "drat\r\n\r\nbother\r\n");
    const NameUtils& names = NameUtils::Instance();

    std::set<std::string> made;
    for (int i = 0; i < 5000; ++i) made.insert(names.GetRandomName());
    EXPECT_EQ(made, (std::set<std::string>{"o", "oo"}));

    EXPECT_TRUE(names.ContainBadWord("Ohbother1"));
    // Matching respects case, so "Drat" passes although "drat" is listed.
    EXPECT_FALSE(names.ContainBadWord("Drat"));
    EXPECT_TRUE(NameUtils::IsAllNumber("0123"));
    // The last character is a full-width digit, which does not count as a number here.
    EXPECT_FALSE(NameUtils::IsAllNumber("12３"));
}
