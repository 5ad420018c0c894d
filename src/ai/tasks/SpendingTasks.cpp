#include "ai/tasks/SpendingTasks.h"

#include <algorithm>

#include "ai/analysis/DiceAIClass.h"
#include "app/config/GameConfig.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "battle/stats/DPSManager.h"

bool AI_BuyPreCond::Decide() {
    if (!Host().CanBuy()) return true;
    const auto isWorthMore = [this](const auto& entry) { return IsPowerUpWorthMore(*entry.second); };
    return IsAlarmed() && std::ranges::any_of(Analyze().itemsDic, isWorthMore);
}

// Whether the SP is there does not matter: the computer player saves up for it.
bool AI_BuyPreCond::IsPowerUpWorthMore(const BottomDiceData& slot) const {
    if (slot.upgradeLv >= GameConfig::MAX_UPGRADE_LV || DiceAIClass::IsNeverPowerUp(slot.type)) return false;
    const int dice = CanBuyCount(Host().UpgradeCost(slot.type));
    return Host().dpsManager->GetPowerupEarn(slot.type) > Analyze().dpsAnalyze.AvgDpsMergelv1() * BigInt(dice);
}

bool AI_BuyCond::Decide() {
    Host().BuyDice();
    return true;
}

// One look through the deck for a kind to power up.
struct AI_PowerUpCond::Pass {
    // Both the SP and the price of a die must be above it.
    int gate;
    // The highest power-up level that an attacker, and a helper, may have now; 0 leaves them out.
    int attackLv = 0;
    int assistLv = 0;
    // The pips that the helper's best die must have.
    int assistPips = 0;
};

bool AI_PowerUpCond::Decide() {
    static constexpr Pass kPasses[] = {
        {.gate = 100, .attackLv = 1},
        {.gate = 200, .attackLv = 2, .assistLv = 1},
        {.gate = 200, .assistLv = 2, .assistPips = 4},
        {.gate = 250, .attackLv = 3},
        {.gate = 250, .assistLv = 3, .assistPips = 5},
        {.gate = 250, .attackLv = 4},
        {.gate = 250, .assistLv = 4, .assistPips = 6},
    };
    return CheckCanPowerUp() && std::ranges::any_of(kPasses, [this](const Pass& pass) { return UpgradeFirst(pass); });
}

bool AI_PowerUpCond::UpgradeFirst(const Pass& pass) const {
    const FighterBaseData& data = *Host().data;
    if (data.spBalance <= pass.gate || data.price <= pass.gate) return false;
    for (const DiceEnum kind : Analyze().dpsAnalyze.LastDPSDices()) {
        if (!CheckCanPowerUp(kind) || !(Analyze().isInImminentDanger || Suits(pass, kind))) continue;
        Host().Upgrade(kind);
        return true;
    }
    return false;
}

bool AI_PowerUpCond::Suits(const Pass& pass, DiceEnum kind) const {
    constexpr int kAttackerPips = 2;
    const int level = Analyze().itemsDic.At(kind)->upgradeLv;
    const DiceMergeLv& pips = GetDiceTotalMergeLv(kind);
    if (DiceAIClass::IsPUAttack(kind)) return level <= pass.attackLv && pips.totalMergeLv >= kAttackerPips;
    return DiceAIClass::IsAssist(kind) && level <= pass.assistLv && pips.maxMergeLv >= pass.assistPips;
}

bool AI_PowerUpCond::CheckCanPowerUp() const {
    return std::ranges::any_of(Analyze().itemsDic.Kinds(), [this](DiceEnum kind) { return CheckCanPowerUp(kind); });
}

bool AI_PowerUpCond::CheckCanPowerUp(DiceEnum kind) const {
    return Host().CanUpgrade(kind) && !DiceAIClass::IsNeverPowerUp(kind);
}

const DiceMergeLv& AI_PowerUpCond::GetDiceTotalMergeLv(DiceEnum kind) const {
    return *Analyze().mergeLvAnalyze.allDiceMergeLvDic.At(kind);
}
