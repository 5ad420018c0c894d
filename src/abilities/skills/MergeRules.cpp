/*
 * Decides whether one die may be dropped on another, and carries out the drop. A swap or a joker
 * is handled first and leaves the target standing. In every other drop the merge hooks run while
 * both dice still exist, and then both go back to the pool and one die with a pip more takes the
 * target's station. That order matters: whatever the new die needs must be read before the old
 * ones are returned.
 */
#include "abilities/effects/Effects.h"
#include "abilities/skills/SkillModule.h"
#include "abilities/skills/kinds/MergeSkills.h"
#include "app/config/GameConfig.h"
#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "app/util/Utils.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleBase.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/BattleScreen.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideTipDialog.h"

// The half of SkillModule that decides what dropping one die on another does.

namespace {

constexpr int kMergeTipLayer = 3;
// The tip is given up once the player has seen it more often than this.
constexpr int kMergeTipsShownLimit = 5;

// A die without a skill matches nothing.
bool HasSkill(const DiceGo& die, std::same_as<SkillEnum> auto... skills) {
    return die.skill && ((die.skill->skillEnum == skills) || ...);
}

bool IsSummoner(const DiceGo& die) {
    return HasSkill(die, SkillEnum::SKILL_SUMMONER, SkillEnum::SKILL_SUMMONER_HALF);
}

bool IsJoker(const DiceGo& die) {
    return HasSkill(die, SkillEnum::SKILL_JOKER, SkillEnum::SKILL_JOKER_HALF);
}

// A new player is surprised when a merge changes the kind.
bool IsMergeTipDue(const DiceGo& fromDiceGo, DiceEnum newKind) {
    // Only the player's own merges count, and only when the drawn kind differs from that of the
    // dragged die.
    if (!fromDiceGo.host->isMe || newKind == fromDiceGo.diceEnum || BattleModule::Is(BattleType::PRACTICE))
        return false;
    const CounterInfo& counters = PlayerData::counterInfo();
    if (counters.GuideStepID < GameConfig::GUIDE_ID_PVE_STEP2 || counters.SkipGuide) return false;
    const auto* screen = dynamic_cast<BattleScreen*>(BattleModule::Current()->view.Get());
    // A count of 5 still passes and 6 does not. Where the current view is not a BattleScreen, the
    // cast gives null and no tip is due.
    return counters.TipsShow <= kMergeTipsShownLimit && screen && !screen->hasShowTips;
}

// The kind and the pips come by value, so they outlive the two dice. The host and the station are
// fetched before the dice are returned, and the station is given up before the new die is made for
// it.
void GenNewDiceInType(DiceGo& fromDiceGo, DiceGo& toDiceGo, DiceEnum diceEnum, int mergeLv) {
    Fighter& host = *toDiceGo.host;
    DiceStation& station = *toDiceGo.diceStation;
    fromDiceGo.ReturnToPool();
    toDiceGo.ReturnToPool();
    DiceModule::Instance().GenDice(host, station, diceEnum, mergeLv);
}

// The kind is drawn once, up front, so that the tip and the new die agree on it. Two dice with 2
// pips become one with 3.
void GenNewDiceInRandom(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    const DiceEnum kind = SkillModule::RandomDeckKind(*toDiceGo.host);
    if (IsMergeTipDue(fromDiceGo, kind)) {
        if (auto* tip = DialogManager::Open<GuideTipDialog>(kMergeTipLayer)) tip->ShowContent(0);
    }
    GenNewDiceInType(fromDiceGo, toDiceGo, kind, toDiceGo.mergeLv + 1);
}

// The dragged die gives way to one of the target's kind, unless that would have no pips. The target stays.
void ReplaceWithCopy(DiceGo& fromDiceGo, const DiceGo& toDiceGo, int pips) {
    DiceStation& station = *fromDiceGo.diceStation;
    fromDiceGo.ReturnToPool();
    // With 0 pips nothing is made, and the dragged die's station stays empty.
    if (pips > 0) DiceModule::Instance().GenDice(*toDiceGo.host, station, toDiceGo.diceEnum, pips);
}

void GenNewDiceInCopy(DiceGo& fromDiceGo, const DiceGo& toDiceGo) {
    ReplaceWithCopy(fromDiceGo, toDiceGo, toDiceGo.mergeLv);
}

// A target with 3 pips gives a copy with 2, and a target with 1 pip gives none.
void GenNewDiceInCopyHalf(DiceGo& fromDiceGo, const DiceGo& toDiceGo) {
    ReplaceWithCopy(fromDiceGo, toDiceGo, toDiceGo.mergeLv - 1);
}

void SwitchDice(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    DiceStation& fromStation = *fromDiceGo.diceStation;
    DiceStation& toStation = *toDiceGo.diceStation;
    // Both stations are noted and both dice unseated before either is seated again, so neither
    // station has to take a second die.
    toDiceGo.DeInitDiceStation();
    fromDiceGo.DeInitDiceStation();
    toDiceGo.SetDiceStation(fromStation);
    toDiceGo.ShowBornAni();
    fromDiceGo.SetDiceStation(toStation);
    fromDiceGo.ShowBornAni();
}

void DropJoker(DiceGo& joker, DiceGo& toDiceGo) {
    const auto* half = joker.skill->As<SkillJokerHalf>();
    // A full joker is not a SkillJokerHalf, so it cannot fail. For the half joker the roll is made
    // once and kept, as both the effect and the copy depend on it.
    const bool hasFailed = half && !Utils::SmallThanPr(half->successPr);
    if (hasFailed) ExpressionModule::ShowAt<Effect_ID_Fail>(BattleModule::EffectRoot(), joker.node.WorldPosition());
    // The hook needs the joker, which the copying below returns to the pool.
    joker.skill->RunOnMerge(joker, toDiceGo);
    if (hasFailed) {
        GenNewDiceInCopyHalf(joker, toDiceGo);
    } else {
        GenNewDiceInCopy(joker, toDiceGo);
    }
}

}  // namespace

bool SkillModule::CheckDragOverEnable(const DiceGo& fromDiceGo, const DiceGo& toDiceGo) {
    // A die cannot be dropped on itself or on another fighter's die.
    if (&fromDiceGo == &toDiceGo || fromDiceGo.host.Get() != toDiceGo.host.Get()) return false;
    if (fromDiceGo.mergeLv != toDiceGo.mergeLv || toDiceGo.isSlient) return false;

    const bool hasRoomForPip = fromDiceGo.mergeLv < GameConfig::MAX_MERGE_LV;
    // Two of a kind need no special skill, only room for one more pip.
    if (fromDiceGo.diceEnum == toDiceGo.diceEnum) return hasRoomForPip;
    // Neither a copy nor a swap adds a pip.
    if (IsJoker(fromDiceGo) || HasSkill(fromDiceGo, SkillEnum::SKILL_SWITCH)) return true;
    // A mimic works from either side, but a supplement only when it is the one dragged.
    return hasRoomForPip && (HasSkill(fromDiceGo, SkillEnum::SKILL_MIMIC, SkillEnum::SKILL_SUPPLEMENT) ||
                             HasSkill(toDiceGo, SkillEnum::SKILL_MIMIC));
}

void SkillModule::OnDragOver(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    if (!fromDiceGo.skill || !toDiceGo.skill) return;
    // Two switches or two jokers of the same skill are not mixed, so they merge like any other
    // pair.
    const bool isMixed = fromDiceGo.skill->skillEnum != toDiceGo.skill->skillEnum;
    if (isMixed && HasSkill(fromDiceGo, SkillEnum::SKILL_SWITCH)) return SwitchDice(fromDiceGo, toDiceGo);
    if (isMixed && IsJoker(fromDiceGo)) return DropJoker(fromDiceGo, toDiceGo);

    const bool keepsKind = HasSkill(fromDiceGo, SkillEnum::SKILL_SUPPLEMENT);
    // So that the summoned die finds a place even on a full board.
    if (!keepsKind && (IsSummoner(fromDiceGo) || IsSummoner(toDiceGo))) fromDiceGo.DeInitDiceStation();
    fromDiceGo.skill->RunOnMerge(fromDiceGo, toDiceGo);
    // With equal skills the hook has run already, and a second call would count the merge twice.
    if (isMixed) toDiceGo.skill->RunOnMerge(fromDiceGo, toDiceGo);

    // A supplement raises the target and keeps its kind; any other merge draws a new kind from the
    // deck.
    if (keepsKind) {
        GenNewDiceInType(fromDiceGo, toDiceGo, toDiceGo.diceEnum, toDiceGo.mergeLv + 1);
    } else {
        GenNewDiceInRandom(fromDiceGo, toDiceGo);
    }
}
