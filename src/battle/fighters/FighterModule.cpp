/*
 * Copies the player's profile and current deck into a battle record, then reports that deck to the
 * tasks.
 */
#include "battle/fighters/FighterModule.h"

#include <set>

#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "app/util/Utils.h"
#include "battle/fighters/FighterBaseData.h"

namespace {

void CountForDeckTasks(std::span<const BottomDiceData> deck, BattleType battleType) {
    TaskModule& tasks = TaskModule::Instance();
    const TaskBattleType taskBattleType = TaskModule::GetTaskBattleType(battleType);
    // A set, so a rarity counts once per battle however many dice share it: five dice of four
    // rarities give five reports by kind and four by rarity.
    std::set<RareEnum> rarities;
    for (const BottomDiceData& item : deck) {
        rarities.insert(Utils::GetRareEnum(item.type));
        tasks.OnTaskProcess(TaskType::BattleTimesWithDice, taskBattleType, ToInt(item.type));
    }
    for (const RareEnum rarity : rarities) {
        tasks.OnTaskProcess(TaskType::BattleTimesWithRareDice, taskBattleType, ToInt(rarity));
    }
}

}  // namespace

void FighterModule::ConfigFighterInfoOfMe(FighterBaseData& fighterData, BattleType battleType) {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    const UserInfo& user = PlayerData::userInfo();
    fighterData.crt = bag.crt;
    fighterData.playerId = PlayerData::serverInfo().userId;
    fighterData.nickname = PlayerData::accountInfo().nickname;
    fighterData.playerLv = user.playerLv;
    fighterData.winPr = user.WinPr();
    fighterData.grailNum = user.Grail;

    std::vector<BottomDiceData> deck;
    // Only level and kind come from the collection; the power-up level keeps its default of 1.
    for (const DiceEnum kind : bag.CurGroup().items)
        deck.push_back({.lv = bag.itemsHave.at(kind).baseLv, .type = kind});
    // Must precede the count, which reads the deck back from the record. A deck with a duplicate
    // kind throws here, before any task has advanced.
    fighterData.SetItems(std::move(deck));
    CountForDeckTasks(fighterData.Items(), battleType);
}
