/*
 * Runs the check of every dice kind on a board staged for it, then clears the board and looks for
 * leftovers. The suite is instantiated from the enum, so a kind without a row in the three tables
 * fails.
 */
#include <algorithm>

#include "SkillTest.h"
#include "app/timers/TimerManager.h"
#include "framework/events/EventManager.h"
#include "framework/text/EnumExtension.h"

class KindsTest : public SkillTest, public testing::WithParamInterface<DiceEnum> {};

TEST_P(KindsTest, DoesWhatDefinesItAndLeavesNothingBehind) {
    std::vector<KindCase> cases = ShotKindCases();
    for (const auto& more : {FieldKindCases(), BoardKindCases()}) cases.insert(cases.end(), more.begin(), more.end());
    const auto found = std::ranges::find(cases, GetParam(), &KindCase::kind);
    ASSERT_NE(found, cases.end()) << "the kind has no case";

    StageKind(found->kind, found->params);
    // Counted after staging, so that only listeners added by the check and not removed show up.
    const int pauseListeners = EventManager::ListenerCount(EventID::BATTLE_PAUSE_CHANGE);
    found->check(*this);

    // Dice, monsters and fields all go before the leftovers are counted, as their listeners and
    // timers end with them.
    Me().RecycleDiceGos();
    Me().outMonster->RecycleMonsters();
    MagicFieldManager::instance->RecycleAllMagicGos();
    Step(2);
    EXPECT_EQ(EventManager::ListenerCount(EventID::BATTLE_PAUSE_CHANGE), pauseListeners);
    for (const std::string& key : TimerManager::LiveKeys()) {
        EXPECT_FALSE(key.starts_with("Skill") || key.starts_with("MonsterBuff")) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, KindsTest, testing::ValuesIn(EnumValues<DiceEnum>()),
                         [](const auto& kind) { return std::string(EnumName(kind.param)); });
