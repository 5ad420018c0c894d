/*
 * Passes the arrival and departure of dice on to three tables, answers questions from them, and
 * keeps a few facts on bosses, danger and recent actions. Reset must come first, since it sets the
 * host and enters the deck's kinds that the tables look up. A die has to be removed with the kind
 * and pips that it was added with, because these pick its counters and its list.
 */
#include "ai/analysis/FighterAIAnalyze.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "battle/lane/VirusGo.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "sdk/CrashReport.h"

namespace {

constexpr double kIdleSeconds = 10;

// A table that cannot take a die must not keep it from the other tables, nor stop the battle. The line names the
// die's kind and pips unless `withDie` is false.
void UpdateTable(std::string_view tag, const DiceGo& die, auto update, bool withDie = true) {
    try {
        update();
    } catch (const std::exception& error) {
        const std::string line =
            withDie ? fmt::format("{} {},{}, {}", tag, EnumName(die.diceEnum), die.mergeLv, error.what())
                    : fmt::format("{} {}", tag, error.what());
        Console::Error(line);
        CrashReport::ReportException(error, line);
    }
}

}  // namespace

void FighterAIAnalyze::Reset(Fighter& owner) {
    host = owner;
    itemsDic.Clear();
    diceDic.Clear();
    std::vector<DiceEnum> deck;
    for (BottomDiceData& slot : owner.data->Items()) {
        // Points into the owner's deck data, so it holds only as long as those slots stay where
        // they are.
        itemsDic.FindOrAdd(slot.type) = &slot;
        // An empty list already marks the kind as one of the deck, which is what HasDiceInGroup
        // asks.
        diceDic.FindOrAdd(slot.type);
        deck.push_back(slot.type);
    }
    mergeLvAnalyze.Reset(deck);
    sameStarAnalyze.Reset(deck);
    dpsAnalyze.Reset(deck);
    isFirstBossDone = false;
}

void FighterAIAnalyze::AddDice(DiceGo& die) {
    UpdateTable("[DiceMergeLvAnalyze][OnDiceAdd]", die, [&] { mergeLvAnalyze.OnDiceAdd(die); });
    UpdateTable("[SameMergeLvAnalyze][OnDiceAdd],", die, [&] { sameStarAnalyze.OnDiceAdd(die); });
    // A kind from outside the deck gets a list here, while the table by kind and pips refuses it
    // with an exception that UpdateTable reports.
    UpdateTable(
        "[FighterAIAnalyze][OnDiceAdd]", die, [&] { diceDic.FindOrAdd(die.diceEnum).emplace_back(die); }, false);
}

void FighterAIAnalyze::RemoveDice(DiceGo& die) {
    UpdateTable("[DiceMergeLvAnalyze][OnDiceRemove]", die, [&] { mergeLvAnalyze.OnDiceRemove(die); });
    UpdateTable("[SameMergeLvAnalyze][OnDiceRemove]", die, [&] { sameStarAnalyze.OnDiceRemove(die); });
    UpdateTable(
        "[FighterAIAnalyze][OnDiceRemove]", die, [&] { std::erase(diceDic.At(die.diceEnum), &die); }, false);
}

void FighterAIAnalyze::AddVirus(const VirusGo& virus) {
    if (virus.isBigBoss) isInBossWar = true;
}

void FighterAIAnalyze::RemoveVirus(const VirusGo& virus) {
    if (!virus.isBigBoss) return;
    isInBossWar = false;
    // Stays true until the next Reset, whatever bosses follow.
    isFirstBossDone = true;
}

void FighterAIAnalyze::OnDiceBuy() {
    result.lastDiceBuyTime = Time::Now();
}

void FighterAIAnalyze::OnDicePowerUp() {
    result.lastDicePowerUpTime = Time::Now();
}

void FighterAIAnalyze::OnDiceMerge() {
    result.lastMergeTime = Time::Now();
}

void FighterAIAnalyze::CalculateDanger() {
    isInImminentDanger = host->IsInImminentDanger();
}

int FighterAIAnalyze::DiceCountInFighter(DiceEnum kind) const {
    const DiceList* dice = diceDic.Find(kind);
    return dice ? static_cast<int>(dice->size()) : 0;
}

int FighterAIAnalyze::DiceTotalMergeLvInFighter(DiceEnum kind) const {
    const auto* counter = mergeLvAnalyze.allDiceMergeLvDic.Find(kind);
    return counter ? (*counter)->totalMergeLv : 0;
}

bool FighterAIAnalyze::IsNoOperateIn10S() const {
    // The latest of the three actions counts. At second 25, a latest action at second 14 gives
    // true and one at 15 gives false.
    return std::max({result.lastDiceBuyTime, result.lastDicePowerUpTime, result.lastMergeTime}) <
           Time::Now() - kIdleSeconds;
}
