/*
 * Takes lives from a side of a duel and moves the battle to settlement when none are left. Danger
 * is judged from this side's lane and damage alone.
 */
#include "battle/fighters/PVPFighter.h"

#include "abilities/effects/ExpressionModule.h"
#include "abilities/effects/kinds/OtherEffects.h"
#include "app/sound/SoundManager.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/views/FighterEnvView.h"
#include "battle/stats/DPSManager.h"

void PVPFighter::Init(FighterBaseData& fighterData, bool isLocal) {
    Fighter::Init(fighterData, isLocal);
    isLoser = false;
}

bool PVPFighter::IsInImminentDanger() const {
    return IsOverrun(Lane(), dpsManager->dps.lastDPS);
}

void PVPFighter::Hurt(int damage) {
    if (damage <= 0) return;
    int& lives = Data().HP;
    // Stops at zero: 3 damage with 1 life left leaves 0.
    lives = std::max(lives - damage, 0);
    if (lives == 0) {
        // Set before the change of state, so the settlement phase can already see who lost.
        isLoser = true;
        if (auto* battle = BattleModule::Current<PVPBattle>())
            battle->stateManager.ChangeState(PVPBattleState::SETTLEMENT);
    } else {
        if (isMe) ExpressionModule::PopEffect<Effect_IO_Blood>().Show(BattleModule::EffectRoot());
        SoundManager::GetAudioCell("Battle/battle_enemy_hit").Play();
    }
    if (auto* hearts = dynamic_cast<FighterPVPView*>(envView.Get())) hearts->RefreshHP(lives);
}
