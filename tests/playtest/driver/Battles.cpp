/*
 * Sets up battles without going through the lobby's screens and tells when they can be played.
 * EnterBattle waits for the lobby, changes the decks and names in a new battle record, starts the
 * fight and hands out the record's controller. The loading screen is gone by then, but the fight
 * itself may not have begun, which is what AwaitFight waits for. FillBoard works on a fighter's
 * deck and board to place dice without buying them.
 */
#include "playtest/driver/Battles.h"

#include <algorithm>

#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/RoundBattle.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/shell/MainDialog.h"

namespace {

// `kinds` is a copy, so padding it leaves the caller's setup alone. Each level is the higher of
// `level` and the kind's starting level: asked for 1, a kind that starts at 5 gets 5.
void DealDeck(FighterBaseData& side, std::vector<DiceEnum> kinds, int level) {
    if (kinds.empty()) return;
    for (const DiceEnum filler : EnumValues<DiceEnum>()) {
        // The size is tested anew for each filler, so padding stops at kSize; a deck that is
        // already longer is not cut.
        if (kinds.size() < DiceGroup::kSize && std::ranges::count(kinds, filler) == 0) kinds.push_back(filler);
    }
    std::vector<BottomDiceData> deck;
    deck.reserve(kinds.size());
    for (const DiceEnum kind : kinds)
        deck.push_back({.lv = std::max(level, DiceModule::Instance().InitBaseLvOf(kind)), .type = kind});
    side.SetItems(std::move(deck));
    side.buySequence.clear();
}

bool IsLoading() {
    return DialogManager::IsDialogShowing<LoadingDialog>();
}

bool IsFighting() {
    if (const auto* rounds = BattleModule::Current<RoundBattle>()) {
        return rounds->Data().state == PVPBattleState::FIGHT_NORMAL;
    }
    // A battle that is not a RoundBattle is taken for a PVEBattle, so one of the two has to be
    // running.
    const PVEBattleState state = Ref(BattleModule::Current<PVEBattle>())->Data().state;
    return state == PVEBattleState::FIGHT_NORMAL || state == PVEBattleState::FIGHT_BOSS;
}

}  // namespace

BattleType BattleTypeNamed(std::string_view name) {
    if (name == "pvp") return BattleType::PVP_NORMAL;
    if (name == "coop") return BattleType::TEAMWORK_NORMAL;
    if (name == "practice") return BattleType::PRACTICE;
    throw PlaytestError("a battle is pvp, coop or practice");
}

void SkipTutorial() {
    CounterInfo& counters = PlayerData::counterInfo();
    counters.GuideStepID = GameConfig::GUIDE_ID_FINISH;
    counters.SkipGuide = counters.isFreeChangeNameShow = counters.isPracticeHintShow = true;
    counters.UpDangerGuideTimes = counters.DownDangerGuideTimes = 1;
    counters.Save();
}

void AwaitLobby(GameSession& session) {
    session.WaitUntil([] { return MainDialog::instance && !IsLoading(); }, "the lobby");
    // Or the sign-in would come up over the lobby in a moment.
    PlayerData::counterInfo().todaySignined = true;
}

BattleBase& EnterBattle(GameSession& session, const BattleSetup& setup) {
    AwaitLobby(session);
    MainDialog::instance->StopBgSound();
    const auto record = BattleModule::NewRecord(setup.type);
    DealDeck(record->DownFighter(), setup.deck, setup.level);
    DealDeck(record->UpFighter(), setup.otherDeck, setup.level);
    if (!setup.nickname.empty()) record->DownFighter().nickname = setup.nickname;
    if (!setup.otherNickname.empty()) record->UpFighter().nickname = setup.otherNickname;
    BattleModule::Instance().StartFight(record);
    session.WaitUntil([] { return !IsLoading(); }, "the battle to start");
    return *record->controller;
}

void AwaitFight(GameSession& session) {
    session.WaitUntil(IsFighting, "the fight");
}

void FillBoard(Fighter& side, int pips) {
    const auto& deck = side.data->Items();
    for (DiceStation* station : side.Board().diceStations) {
        if (station->diceGo) continue;
        // Stations beyond the deck's length start over: with five kinds, station 7 gets the kind
        // at 7 % 5 = 2. The deck must not be empty.
        DiceModule::Instance().GenDice(side, *station, deck[station->index % deck.size()].type, pips, false);
    }
}
