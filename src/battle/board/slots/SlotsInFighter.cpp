/*
 * Takes three matching dice through a run and on to their replacement. RunSlots draws the prize
 * before the reels start, so they only show it, and the Pre timer leads to PayOut. Two prizes hold
 * a buff until the Mid timer ends, one strikes the lane when that timer is due, and one raises
 * dice at once. Each of them finishes in AtEnd, which clears up, replaces the dice and may start
 * another run, while StopRunSlots leaves this path early. While isSlotsRunning is set,
 * slotsDiceGos belongs to the run.
 */
#include "battle/board/slots/SlotsInFighter.h"

#include <ranges>

#include "abilities/buffs/DiceBuffs.h"
#include "abilities/effects/Effects.h"
#include "abilities/skills/kinds/SkillSlots.h"
#include "app/config/GameConfig.h"
#include "app/timers/TimerManager.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/views/FighterView.h"
#include "engine/core/EnumNames.h"
#include "framework/collections/ListExtension.h"
#include "framework/events/EventManager.h"
#include "framework/extensions/ValueExtension.h"
#include "framework/pools/PoolHelper.h"

namespace {

// A reel stops delay + duration seconds after its start: 0.5 + 16.2 = 16.7, 0.9 + 16.8 = 17.7 and
// 1.3 + 18.7 = 20. The loops don't lengthen the spin, they only make it faster.
struct ReelTiming {
    float duration;
    int loops;
    float delay;
};

// The reels stop one after another, the last just as the prize is due.
constexpr ReelTiming kReelTimings[SkillSlots::SLOTS_DICE_NUM] = {
    {16.2f, 50, 0.5f}, {16.8f, 34, 0.9f}, {18.7f, 44, 1.3f}};
constexpr float kLaneStrikeDelay = 2;
// Pips lie over the reel, and must not hide its symbol.
constexpr float kPipAlphaOverReel = 0.25f;

template <class Buff>
void EndBuffOf(const DiceGo& dice) {
    if (Buff* buff = dice.FindBuff<Buff>()) buff->ReturnToPool();
}

}  // namespace

void SlotsInFighter::Init(Fighter& owner) {
    fighter = owner;
    EventManager::AddEvent(EventID::BATTLE_PAUSE_CHANGE, this, &SlotsInFighter::PauseOrResumeTimer);
}

void SlotsInFighter::DeInit() {
    EventManager::RemoveEvent(EventID::BATTLE_PAUSE_CHANGE, this, &SlotsInFighter::PauseOrResumeTimer);
    // Ending the buffs walks fighter->diceGos, so fighter must still be set here.
    StopRunSlots();
    fighter = nullptr;
}

void SlotsInFighter::TryAddSlotsDice(const DiceGo& diceGo) {
    if (isSlotsRunning) return;
    slotsDiceGos.clear();
    std::ranges::copy_if(fighter->diceGos, std::back_inserter(slotsDiceGos), [&](const DiceGo* other) {
        return other->diceEnum == diceGo.diceEnum && other->mergeLv == diceGo.mergeLv;
    });
    // Any other count leaves the list empty, so a TryRunSlots that follows does nothing.
    if (!CheckCanSlots()) slotsDiceGos.clear();
}

bool SlotsInFighter::CheckCanSlots() const {
    return !isSlotsRunning && slotsDiceGos.size() == SkillSlots::SLOTS_DICE_NUM;
}

void SlotsInFighter::TryRunSlots() {
    if (CheckCanSlots()) RunSlots();
}

void SlotsInFighter::RunSlots() {
    isSlotsRunning = true;
    slotsMode = static_cast<DiceSlotsType>(GetRandomItem(GameConfig::DiceSlotsDatas).slotsID);
    ShowReels();
    // The prize is the timer's completion, not its action: it may start the next run at once, and a timer that is
    // restarted from its own action is spent before it begins.
    TimerManager::Start(TimerKeyForSlotsPre(), {}, SkillSlots::SLOTS_TIMEINTERVAL, 0, 1,
                        {this, &SlotsInFighter::PayOut});
}

void SlotsInFighter::ShowReels() {
    for (size_t i = 0; i < slotsDiceGos.size(); ++i) {
        const DiceGo& dice = *slotsDiceGos[i];
        effectSlotss.push_back(ExpressionModule::ShowOn<Effect_ID_Slots>(*dice.effectNode));
        auto& reel = ExpressionModule::PopEffect<Effect_ID_Slots1>();
        reel.slotsLine->duration = kReelTimings[i].duration;
        reel.slotsLine->loops = kReelTimings[i].loops;
        reel.slotsLine->delay = kReelTimings[i].delay;
        reel.Show(*dice.effectNodeAvatar, ToInt(slotsMode));
        effectSlots1s.push_back(reel);

        Node& pips = *dice.barrelNode;
        pips.alpha = kPipAlphaOverReel;
        // Tied to the reel's return to the pool, so the pips get their full alpha back whether the
        // run ends in AtEnd or is broken off.
        reel.OnNextRecycle({&pips, [&pips] { pips.alpha = 1; }});
    }
}

void SlotsInFighter::PayOut() {
    Node& overBoard = *fighter->view->effectRoot;
    switch (slotsMode) {
        case DiceSlotsType::MAX_ATK_SPD:
            ExpressionModule::ShowOn<Effect_IO_DiceContent_SlotsResult1>(overBoard);
            return StartBuff(Skill().maxAtkSpdDuration);
        case DiceSlotsType::CRT_PR_UP:
            ExpressionModule::ShowOn<Effect_IO_DiceContent_SlotsResult>(overBoard);
            return StartBuff(Skill().crtPrDuration);
        case DiceSlotsType::DAMAGE:
            ExpressionModule::ShowOn<Effect_IO_DiceContent_SlotsResult3>(overBoard);
            // The Mid key serves the lane strike as well as the end of a buff. A run has one
            // prize, so the two don't compete for it.
            return TimerManager::Start(TimerKeyForSlotsMid(), {this, &SlotsInFighter::DamageLane}, kLaneStrikeDelay);
        case DiceSlotsType::MERGE_LV_UP:
            ExpressionModule::ShowOn<Effect_IO_DiceContent_SlotsResult2>(overBoard);
            return RaiseRandomDice();
    }
}

void SlotsInFighter::StartBuff(float seconds) {
    // Must come before the loop, as GrantBuff does nothing without it. It stays set, so a die
    // passed to GrantBuff later in the prize's time gets the buff too.
    isBuffRunning = true;
    for (DiceGo* dice : fighter->diceGos) GrantBuff(*dice);
    TimerManager::Start(TimerKeyForSlotsMid(), {this, &SlotsInFighter::AtEnd}, seconds);
}

void SlotsInFighter::GrantBuff(DiceGo& diceGo) const {
    if (!isBuffRunning) return;
    if (slotsMode == DiceSlotsType::MAX_ATK_SPD && !diceGo.FindBuff<DiceBuffSlotsAttackSpeedMax>()) {
        PoolHelper::PopSimple<DiceBuffSlotsAttackSpeedMax>().Init(diceGo);
    }
    if (slotsMode == DiceSlotsType::CRT_PR_UP && !diceGo.FindBuff<DiceBuffSlotsCriticalPr>()) {
        PoolHelper::PopSimple<DiceBuffSlotsCriticalPr>().Init(diceGo, SkillSlots::SLOTS_CRT_PR);
    }
}

void SlotsInFighter::RaiseRandomDice() {
    std::vector<DiceGo*> winners(fighter->diceGos.begin(), fighter->diceGos.end());
    // The three dice of the run are about to be replaced, so a raise would be lost on them.
    std::erase_if(winners, [](const DiceGo* dice) { return dice->diceEnum == DiceEnum::DICE_SLOTS; });
    Shuffle(winners);
    // Too few dice are no problem for take: with 2 candidates and a number of 3, both are raised.
    for (DiceGo* dice : winners | std::views::take(Skill().randomMergeLvUpNum)) {
        ExpressionModule::ShowAt<Effect_MR_Growth>(BattleModule::EffectRoot(), dice->node.WorldPosition());
        dice->UpMergeLv();
    }
    AtEnd();
}

void SlotsInFighter::DamageLane() {
    const float share = Skill().damageScl;
    const float crtPr = slotsDiceGos.front()->attackCrtPr;
    // A copy, so the walk doesn't depend on what the hits do to the fighter's own lane.
    const std::vector<Ref<VirusGo>> lane = fighter->Lane();
    for (VirusGo* virus : lane | std::views::reverse) {
        if (FloatExtension::Eq(share, 1)) {
            ExpressionModule::ShowAt<Effect_IV_Death>(BattleModule::EffectRoot(), virus->node.WorldPosition());
        } else {
            ExpressionModule::ShowOn<Effect_IV_Slots_Damage>(*virus->effectNode);
        }
        // The damage is a share of the virus's HP: 0.4 of 500 asks for 200, and a share of 1 asks
        // for all of it.
        virus->Hurt(virus->HP * share, DiceEnum::DICE_SLOTS, *fighter, crtPr);
    }
    AtEnd();
}

void SlotsInFighter::AtEnd() {
    DeInitBuffs();
    DeInitEffectSlots1();
    DeInitEffectSlotss();
    // Off the list first, or their leaving would break off the run.
    const std::vector<Ref<DiceGo>> spent = std::exchange(slotsDiceGos, {});
    std::vector<DiceGo*> successors;
    for (DiceGo* dice : spent | std::views::reverse) successors.push_back(&dice->ReplaceFromDeck());

    // TryAddSlotsDice refuses while the flag is set, so it drops before the successors are tried,
    // and only once all of them have been drawn. If two successors belong to the same new trio,
    // the first starts the run and the second is turned away by the flag.
    isSlotsRunning = false;
    for (const DiceGo* dice : successors) {
        if (dice->diceEnum != DiceEnum::DICE_SLOTS) continue;
        TryAddSlotsDice(*dice);
        TryRunSlots();
    }
}

void SlotsInFighter::OnSlotsDiceDead(const DiceGo& diceGo) {
    // A Slots die outside the running trio, such as one that joined the board later, can leave
    // without ending the run.
    if (isSlotsRunning && std::ranges::count(slotsDiceGos, &diceGo, &Ref<DiceGo>::Get) > 0) StopRunSlots();
}

void SlotsInFighter::StopRunSlots() {
    DeInitBuffs();
    // The run may stand before or after PayOut, so both timers are stopped.
    TimerManager::Stop(TimerKeyForSlotsPre());
    TimerManager::Stop(TimerKeyForSlotsMid());
    DeInitEffectSlots1();
    DeInitEffectSlotss();
    slotsDiceGos.clear();
    isSlotsRunning = false;
}

void SlotsInFighter::DeInitBuffs() {
    // Reads and clears the flag in one step. A run without a buff prize stops here, and GrantBuff
    // hands out nothing more while the buffs are taken off.
    if (!std::exchange(isBuffRunning, false)) return;
    for (const DiceGo* dice : fighter->diceGos) {
        EndBuffOf<DiceBuffSlotsAttackSpeedMax>(*dice);
        EndBuffOf<DiceBuffSlotsCriticalPr>(*dice);
    }
}

void SlotsInFighter::DeInitEffectSlotss() {
    while (!effectSlotss.empty()) RemoveLast(effectSlotss).ReturnToPool();
}

void SlotsInFighter::DeInitEffectSlots1() {
    while (!effectSlots1s.empty()) RemoveLast(effectSlots1s).ReturnToPool();
}

// The instance id keeps two fighters' machines from stopping or pausing each other's timers.
std::string SlotsInFighter::TimerKeyForSlotsPre() const {
    return "SkillSlots_Pre_" + std::to_string(InstanceId());
}

std::string SlotsInFighter::TimerKeyForSlotsMid() const {
    return "SkillSlots_Mid_" + std::to_string(InstanceId());
}

void SlotsInFighter::PauseOrResumeTimer() {
    TimerManager::PauseOrResume(TimerKeyForSlotsPre(), BattleModule::IsPaused());
    TimerManager::PauseOrResume(TimerKeyForSlotsMid(), BattleModule::IsPaused());
}

// The figures come from the first die of the run. With an empty list at throws, and with another
// kind of skill the cast does, so call this only before AtEnd or StopRunSlots empties the list.
const SkillSlots& SlotsInFighter::Skill() const {
    return dynamic_cast<const SkillSlots&>(*slotsDiceGos.at(0)->skill);
}
