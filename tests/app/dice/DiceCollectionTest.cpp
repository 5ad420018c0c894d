/*
 * The tests add dice chips to the player's bag and compare the levels, chip counts and critical
 * damage with the cost tables of the shared catalogue. The last one walks the whole enum to see
 * that each kind has its sprite and texts.
 */
#include "app/dice/DiceModule.h"
#include "app/dice/DiceSpriteName.h"
#include "engine/core/EnumNames.h"
#include "support/RecordsTest.h"

namespace {

class DiceCollectionTest : public RecordsTest {
protected:
    DiceModule& catalogue = DiceModule::Instance();
};

}  // namespace

TEST_F(DiceCollectionTest, TheFirstChipUnlocksAKindAtTheLevelOfItsRarity) {
    const DiceEnum legend = catalogue.GetDiceEnums(RareEnum::RARE_LEGEND).front();
    bag.AddDice(legend, 5);
    const DiceItem& item = bag.itemsHave.at(legend);
    EXPECT_TRUE(item.isNew);
    // One of the five chips is used up by the unlock. The kind is then owned, so the next five all
    // count and 4 becomes 9, seen through the same reference.
    EXPECT_EQ(item.chipNum, 4);

    // A free level followed by one that costs chips marks the first level of the rarity.
    const auto& costs = catalogue.DiceCostDic().at(RareEnum::RARE_LEGEND);
    EXPECT_EQ(costs.at(item.baseLv).chipCostLvUp, 0);
    EXPECT_GT(costs.at(item.baseLv + 1).chipCostLvUp, 0);

    bag.AddDice(legend, 5);
    EXPECT_EQ(item.chipNum, 9);
}

TEST_F(DiceCollectionTest, EveryLevelGainedAddsToTheCriticalDamage) {
    bag.itemsHave.at(DiceEnum::DICE_ICE).baseLv = 3;
    // The level was written directly, so the bag has to be told to work out its critical damage
    // again. Level 3 adds the shares of levels 2 and 3 to the base of 1.2.
    bag.RefreshCrt();
    const auto& costs = catalogue.DiceCostDic().at(RareEnum::RARE_NORMAL);
    // Without this, shares of zero would let the next check pass with nothing added.
    EXPECT_GT(bag.crt, 1.2f);
    EXPECT_FLOAT_EQ(bag.crt, 1.2f + costs.at(2).crtLvUp + costs.at(3).crtLvUp);
}

TEST_F(DiceCollectionTest, TheTwoSpecialKindsCannotBeCollected) {
    size_t collectable = 0;
    // Counting by rarity leaves out the kinds that belong to none. Adding such a kind must throw
    // before an entry is made for it.
    for (const RareEnum rarity : EnumValues<RareEnum>()) collectable += catalogue.GetDiceEnums(rarity).size();
    EXPECT_EQ(collectable, 55u);
    EXPECT_THROW(bag.AddDice(DiceEnum::DICE_SLOTS, 1), std::out_of_range);
    EXPECT_FALSE(bag.itemsHave.contains(DiceEnum::DICE_SLOTS));
}

// A missing sprite or text is a fault.
TEST_F(DiceCollectionTest, EveryKindHasItsPictureAndItsWords) {
    for (const DiceEnum kind : EnumValues<DiceEnum>()) {
        const DiceInfo info = catalogue.GetDiceInfo(kind);
        EXPECT_EQ(DiceSpriteName::GetSpriteName(kind), info.summary->path);
        // The sprite itself is not needed here: looking it up is the test.
        catalogue.GetSpriteOfDice(kind);
        for (const auto& text :
             {info.GetName(), info.GetDesc(), info.GetRareName(), info.GetAttackTypeName(), info.GetDetectName()}) {
            EXPECT_NE(text, "") << EnumName(kind);
        }
    }
}
