#include "battle/bosses/KnightBoss.h"

#include "abilities/effects/Effects.h"
#include "abilities/skills/ISkill.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr float kChangeInterval = 10;

}  // namespace

void KnightBoss::OnActivated() {
    CastEvery(kChangeInterval, {this, &KnightBoss::ChangeDice});
}

void KnightBoss::ChangeDice() {
    ExpressionModule::ShowOn<Effect_BS_ChangeSF>(*owner->effectNode);
    for (DiceGo* dice : DefendingDice()) {
        dice->skill->RunOnAttacked(*dice);
        const DiceGo& changeling = dice->ReplaceFromDeck(false);
        ExpressionModule::ShowAt<Effect_BS_Change>(BattleModule::EffectRoot(), changeling.node.WorldPosition());
    }
    BeginCast();
}
