/*
 * Turns a formation into the data of a fighter. The battle type decides which match is made, and
 * the chosen formation then supplies the deck, skill and ranges from which the fighter's own
 * values are drawn. A match that throws does so before any of the fighter's data is touched.
 */
#include "ai/matching/EloMoudule.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "ai/matching/AIBuySequence.h"
#include "ai/matching/MatchHelper.h"
#include "app/config/GameConfig.h"
#include "app/util/NameUtils.h"
#include "battle/fighters/FighterBaseData.h"
#include "engine/core/EnumNames.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr int kFewestGrails = 10;
constexpr int kMostGrails = 41000;

std::vector<BottomDiceData> ShuffledDeckOf(const AIFormation& formation) {
    std::array<int, AIFormation::kDeckSize> order = {0, 1, 2, 3, 4};
    Shuffle(order);
    std::vector<BottomDiceData> deck;
    deck.reserve(order.size());
    // One slot index serves both lists, so each die keeps its level through the shuffle. A
    // formation with fewer than five dice or levels throws here.
    for (const int slot : order) deck.push_back({.lv = formation.dice_lvs.at(slot), .type = formation.dices.at(slot)});
    return deck;
}

// Both ends are included; a download may put the upper one at the very end of the integers.
int DrawBetween(int min, int max) {
    // The range is open at the top, hence the added 1: 150 to 200 becomes Range(150, 201).
    // Lowering the largest integer first keeps that sum from overflowing.
    return Random::Range(min, std::min(max, std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace

void EloMoudule::ConfigFighterInfo(FighterBaseData& fighterData, BattleType battleType) {
    switch (battleType) {
        case BattleType::PVP_NORMAL:
        case BattleType::PRACTICE: return ConfigFighterInfo(fighterData, MatchPVPAI());
        case BattleType::TEAMWORK_NORMAL: return ConfigFighterInfo(fighterData, MatchPVEAI());
        default: throw std::invalid_argument("[EloModule][Match] No support BattleType : " + EnumName(battleType));
    }
}

void EloMoudule::ConfigFighterInfo(FighterBaseData& fighterData, const AIFormation& formation) {
    fighterData.SetItems(ShuffledDeckOf(formation));
    fighterData.config_id = formation.config_id;
    fighterData.intelLevel = {.Misstake = formation.mistake_rate, .Operate = formation.operate_time};
    fighterData.nickname = NameUtils::Instance().GetRandomName();
    // A draw of 150 per cent is stored as 1.5.
    fighterData.crt = static_cast<float>(DrawBetween(formation.crt_min, formation.crt_max)) / 100;
    if (formation.crt_chance > 0) fighterData.crtPr = formation.crt_chance;
    // The range around a player with few trophies can reach below zero: 50 trophies give -50 to
    // 150, and a draw of -20 becomes 10. The level below is taken from the clamped number, so that
    // the two agree.
    fighterData.grailNum =
        std::clamp(DrawBetween(formation.grail_min, formation.grail_max), kFewestGrails, kMostGrails);
    fighterData.winPr = Random::Range(0.4f, 0.6f);
    fighterData.playerLv = GameConfig::PlayerLvForGrailNum(fighterData.grailNum);

    // The sequences are downloaded apart from the formations, so one may name kinds that its deck no longer has.
    fighterData.buySequence = AIBuySequence::Instance().GetBuySequence(formation.config_id);
    std::erase_if(fighterData.buySequence, [&](DiceEnum kind) { return !fighterData.HasDice(kind); });
}

AIFormation EloMoudule::MatchPVPAI() {
    // The helper lives until the end of this statement. The formation owns its lists, so it
    // outlasts the tables that go with the helper.
    return MatchHelper().MatchPVPAI();
}

AIFormation EloMoudule::MatchPVEAI() {
    return MatchHelper().MatchPVEAI();
}
