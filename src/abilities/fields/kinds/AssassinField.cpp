/*
 * Shows an effect on its way from the field to a station, and changes the merge level of the die
 * there when the effect reports its arrival. The field then returns to its pool.
 */
#include "abilities/fields/kinds/AssassinField.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"

void MagicFieldGoAssassin::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds,
                                DiceStation& diceStation) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    targetStation = diceStation;
    effect = ExpressionModule::ShowOn<Effect_ID_Assassin>(BattleModule::EffectRoot());
    effect->Show(node.WorldPosition(), diceStation.node.WorldPosition(), owner, {this, &MagicFieldGoAssassin::Arrive});
}

void MagicFieldGoAssassin::Arrive() {
    // His strike plays on without the field.
    effect = nullptr;
    // The die is read on arrival, not at the start; at an empty station nothing changes, and the
    // field ends all the same.
    if (DiceGo* die = targetStation->diceGo) {
        if (!BattleModule::Is(BattleType::TEAMWORK_NORMAL)) {
            die->DownMergeLv();
        } else if (die->mergeLv < GameConfig::MAX_MERGE_LV) {
            die->UpMergeLv();
        }
    }
    ReturnToPool();
}

void MagicFieldGoAssassin::DeInit() {
    // Holds an effect here only if the field ends before the arrival.
    effect.ReturnToPool();
    MagicFieldGo::DeInit();
}
