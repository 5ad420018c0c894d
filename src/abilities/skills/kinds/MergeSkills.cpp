/*
 * Carries out what certain kinds do when two dice merge: call dice, pay SP, send viruses, drop a
 * bomb or send an assassin. Each RunOnMerge gets both dice while they still stand, so it can read
 * their kinds, pips and positions, and the stations under them still count as taken. Most effects
 * act on the fighter, its board or its opponent and return early if there is no target. The battle
 * mode matters too: some do nothing in practice, and metastasis has a separate rule for co-op.
 */
#include "abilities/skills/kinds/MergeSkills.h"

#include <algorithm>

#include "abilities/effects/Effects.h"
#include "abilities/fields/MagicFieldManager.h"
#include "abilities/skills/SkillModule.h"
#include "app/dice/DiceModule.h"
#include "app/util/Utils.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/RoundBattle.h"
#include "framework/collections/ListExtension.h"

namespace {

// What a pip adds to the SP of a co-op metastasis virus: one step more every ten waves, up to a limit.
constexpr int kBountyStep = 40;
constexpr int kWavesPerBountyStep = 10;
constexpr int kMaxBounty = 200;

// Puts a random kind of the fighter's deck on the station, with one to maxPips pips. The station
// must be empty; the callers see to that.
void Summon(Fighter& host, DiceStation& station, int maxPips) {
    const DiceEnum kind = SkillModule::RandomDeckKind(host);
    DiceModule::Instance().GenDice(host, station, kind, Random::Range(1, maxPips + 1));
    ExpressionModule::ShowAt<Effect_ID_Summon>(BattleModule::EffectRoot(), station.node.WorldPosition());
}

// The pips that the two dice of a merge have between them, counting only the accepted kinds.
int MergedPips(const DiceGo& fromDiceGo, const DiceGo& toDiceGo, std::predicate<DiceEnum> auto accepts) {
    // With two accepted dice of three pips the sum is 6, with only one of them accepted it is 3,
    // and with none 0.
    return (accepts(fromDiceGo.diceEnum) ? fromDiceGo.mergeLv : 0) +
           (accepts(toDiceGo.diceEnum) ? toDiceGo.mergeLv : 0);
}

}  // namespace

void SkillSummoner::RunOnMerge(DiceGo&, DiceGo& toDiceGo) {
    // Merged dice of four pips give a limit of 3. On a full board there is no station, and nothing
    // happens.
    if (DiceStation* station = Host().Board().GetRandomEmptyStation()) Summon(Host(), *station, toDiceGo.mergeLv - 1);
}

void SkillSummonerHalf::RunOnMerge(DiceGo&, DiceGo& toDiceGo) {
    DiceStation* station = Host().Board().GetRandomEmptyStation();
    // Comes before the draw, so a full board does not show the effect of a failed try.
    if (!station) return;
    if (Utils::SmallThanPr(successPr)) return Summon(Host(), *station, 1);
    ExpressionModule::ShowAt<Effect_ID_Fail>(BattleModule::EffectRoot(), toDiceGo.node.WorldPosition());
}

void SkillSupplement::RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    // Shows the effect only if this die is the one being dropped, not the one that it lands on.
    if (&fromDiceGo != diceGo.Get() || !toDiceGo.diceStation) return;
    const Vec2 position = toDiceGo.diceStation->node.WorldPosition();
    ExpressionModule::ShowAt<Effect_ID_Supplement>(BattleModule::EffectRoot(), position);
}

void SkillSacrifice::RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    // A mimic's pips earn nothing: a sacrifice die of three pips pays for 3 with a mimic, and for
    // 6 with another of its kind.
    PayFor(MergedPips(fromDiceGo, toDiceGo, [](DiceEnum kind) { return kind != DiceEnum::DICE_MIMIC; }), toDiceGo);
}

void SkillSacrifice::RunOnAttacked(DiceGo& die) {
    PayFor(die.mergeLv, die);
}

void SkillSacrifice::PayFor(int pips, const DiceGo& shownAt) const {
    const int sp = pips * spBase;
    // Either fighter gets the SP; the check below holds back only the effect, which is for the
    // local player.
    Host().UpdateSPBalance(sp);
    if (!Host().isMe) return;
    ExpressionModule::PopEffect<Effect_ID_Sacrifice>().Show(BattleModule::EffectRoot(), shownAt.node.WorldPosition(),
                                                            sp);
}

void SkillMetastasis::RefreshData() {
    hpScl = Param(kHpPerPip);
    spScl = Param(kSpFactor);
}

void SkillMetastasis::RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    if (BattleModule::Is(BattleType::PRACTICE)) return;
    // Counts the pips of fromDiceGo alone, while the virus for a rival counts those of both dice
    // if both are of this kind.
    if (BattleModule::Is(BattleType::TEAMWORK_NORMAL)) return SendToBothLanes(fromDiceGo.mergeLv);
    SendToRival(MergedPips(fromDiceGo, toDiceGo, [](DiceEnum kind) { return kind == DiceEnum::DICE_METASTASIS; }));
}

void SkillMetastasis::SendToBothLanes(int pips) const {
    const PVEBattle& battle = *BattleModule::Current<PVEBattle>();
    // The division drops the remainder: waves 1 to 10 give 40, wave 11 gives 80, and from wave 41
    // on it stays at 200.
    const int bounty = std::min(kMaxBounty, kBountyStep * (1 + (battle.Data().wave - 1) / kWavesPerBountyStep));
    // Starts from the SP of a normal virus and adds the bounty for each pip, so three pips in wave
    // 11 add 240.
    const int sp = battle.outMonster->downFighter->CalcuMonsterSP(MonsterEnum::MONSTER_NORMAL) + bounty * pips;
    // Both viruses carry the same SP, which is worked out once before the loop.
    for (const Fighter* side : {&Host(), Host().opponent.Get()}) {
        side->outMonster->EnQueueMonster(MonsterEnum::MONSTER_METASTASIS, MonsterGenTask::Default_HP_NULL, sp,
                                         MonsterGenTask::Default_Speed_NULL, MonsterGenTask::Default_TimePoint_Now);
    }
}

void SkillMetastasis::SendToRival(int pips) const {
    const Fighter& rival = *Host().opponent;
    const VirusGo* model = rival.GetMaxHPEnemy(MonsterEnum::MONSTER_NORMAL);
    // Goes by the toughest normal virus on the rival's lane. If there is none, the round's own
    // base value stands in, so the virus still gets hit points.
    const BigInt& hp = model ? model->HP : BattleModule::Current<RoundBattle>()->Data().outMonster.hpNormalParam1;
    // The factor is put together first: an hpScl of 0.5 with six pips makes three times the
    // model's hit points.
    rival.outMonster->EnQueueMonster(MonsterEnum::MONSTER_METASTASIS, hp * (hpScl * static_cast<float>(pips)),
                                     MonsterGenTask::Default_SP_NULL, MoveSpdPVP,
                                     MonsterGenTask::Default_TimePoint_Now);
}

void SkillNuclear::RefreshData() {
    atkSclRule = Param(kBossSharePerPip);
    mergeLvRule = Param(kPipsToKillBoss);
}

void SkillNuclear::RunOnMerge(DiceGo&, DiceGo& toDiceGo) {
    const VirusGo* leader = Host().FrontVirus();
    // The leader can be missing or already out of hit points; in both cases no bomb is made.
    if (!leader || leader->HP <= 0) return;
    const auto pips = static_cast<float>(Pips());
    auto& bomb = MagicFieldManager::instance->CreateMagicFieldGoNuclear(
        Host(), diceGo->diceEnum, toDiceGo.node.WorldPosition(), leader->node.WorldPosition(), MagicFieldGo::kForever);
    // With a mergeLvRule of 6 and an atkSclRule of 0.15, four pips take a share of 0.6. At exactly
    // six pips the comparison fails and the share becomes 1, the whole.
    bomb.Bind<MagicFieldNuclear>(mergeLvRule > pips ? atkSclRule * pips : 1, BombRadius, diceGo->attackCrtPr);
}

void SkillAssassin::RunOnMerge(DiceGo&, DiceGo& toDiceGo) {
    const auto& victims = Host().opponent->diceGos;
    // The check for an empty board has to come before GetRandomItem, whose result is dereferenced
    // at once.
    if (victims.empty() || BattleModule::Is(BattleType::PRACTICE)) return;
    MagicFieldManager::instance->CreateMagicFieldGoAssassin(Host(), diceGo->diceEnum, MagicFieldGo::kForever,
                                                            toDiceGo.node.WorldPosition(),
                                                            *GetRandomItem(victims)->diceStation);
}
