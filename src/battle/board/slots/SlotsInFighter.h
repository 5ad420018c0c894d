#pragma once

#include <string>
#include <vector>

#include "battle/board/slots/DiceSlotsType.h"
#include "framework/pools/Lease.h"
#include "framework/pools/MonoRecycleItem.h"

class DiceGo;
class Fighter;
class SkillSlots;

// A fighter's slot machine. Exactly three Slots dice of equal pips start a run: a reel spins on each of them, all stop
// on the same prize, the prize acts on the whole board or lane, and the three turn into random dice of the deck.
class SlotsInFighter : public Object {
public:
    Ref<Fighter> fighter;
    bool isSlotsRunning = false;
    // The prize of the present or the latest run.
    DiceSlotsType slotsMode{};
    std::vector<Ref<DiceGo>> slotsDiceGos;
    // The speed or the critical prize is in force.
    bool isBuffRunning = false;

    void Init(Fighter& owner);
    void DeInit();

    // Collects the dice that are like this one, if there are exactly three.
    void TryAddSlotsDice(const DiceGo& diceGo);
    bool CheckCanSlots() const;
    void TryRunSlots();
    void RunSlots();
    void AtEnd();
    void OnSlotsDiceDead(const DiceGo& diceGo);
    // Breaks off the run: no prize, and no die is replaced.
    void StopRunSlots();

    // Gives the die the buff of the prize in force, if there is one and the die lacks it.
    void GrantBuff(DiceGo& diceGo) const;

    std::string TimerKeyForSlotsPre() const;
    std::string TimerKeyForSlotsMid() const;

private:
    const SkillSlots& Skill() const;
    void ShowReels();
    void PayOut();
    void StartBuff(float seconds);
    void RaiseRandomDice();
    void DamageLane();
    void DeInitBuffs();
    void DeInitEffectSlotss();
    void DeInitEffectSlots1();
    void PauseOrResumeTimer();

    // The glows on the three dice, and their reels.
    std::vector<Lease<MonoRecycleItem>> effectSlotss;
    std::vector<Lease<MonoRecycleItem>> effectSlots1s;
};
