/*
 * Two fields put a movement buff on the viruses that touch them, and keep a list of the viruses
 * they hold. ObstacleField does the counting: an entry inflicts the buff or raises its count, and
 * a release lowers it. The swamp releases a virus as it leaves, the shield only when the field
 * ends. The field objects themselves handle pictures and sounds.
 */
#include "abilities/fields/kinds/ObstacleFields.h"

#include "abilities/buffs/MovementBuffs.h"
#include "abilities/effects/Effects.h"
#include "battle/core/BattleModule.h"
#include "battle/lane/VirusGo.h"
#include "battle/screens/views/FighterView.h"
#include "engine/draw/Image.h"

void MagicFieldGoSandSwamp::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    // A pooled swamp had its lump hidden when it last landed, so the picture is switched on again
    // for each throw.
    img->node.SetActive(true);
}

void MagicFieldGoSandSwamp::OnSetup() {
    MagicFieldGo::OnSetup();
    // The base's setup can end the field; no sand is then laid, as DeInit has already run and
    // would not end it.
    if (isRecycled) return;
    PlaySound("Potions/skill/InstallSand");
    img->node.SetActive(false);
    effect = ExpressionModule::ShowAt<Effect_P_Sand>(BattleModule::EffectRootBg(), node.WorldPosition());
}

void MagicFieldGoSandSwamp::DeInit() {
    // The sand lies on the background root, not on this node, so it can play out its end after the
    // field has gone.
    if (effect) effect->ShowEnd();
    MagicFieldGo::DeInit();
}

void MagicFieldGoShield::Init(Fighter& owner, DiceEnum kind, int dir, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    effect = ExpressionModule::ShowOn<Effect_P_Shield>(node);
    // The picture is turned to the lane: 90 degrees for up, 0 for right and -90 for any other
    // value.
    node.SetRotation(dir == FighterView::kDirUp ? 90.0f : dir == FighterView::kDirRight ? 0.0f : -90.0f);
}

void MagicFieldGoShield::OnSetup() {
    MagicFieldGo::OnSetup();
    PlaySound("Potions/skill/InstallShield");
    if (effect) effect->GetFrameAnimation().Play();
}

void MagicFieldGoShield::DeInit() {
    effect.ReturnToPool();
    MagicFieldGo::DeInit();
}

// The entry is listed in either case, so that each count has an entry to release it. A virus in
// two swamps gets the buff from the first and a second count from the other; leaving one swamp
// takes off one count.
void ObstacleField::OnEnterHurtTrigger(VirusGo& virus) {
    virusGos.emplace_back(virus);
    if (CountedBuff* buff = BuffOf(virus)) {
        buff->EnterField();
    } else {
        Inflict(virus);
    }
}

void ObstacleField::Release(const VirusGo& virus) const {
    if (CountedBuff* buff = BuffOf(virus)) buff->LeaveField();
}

// The base's DeInit comes last, because the loop needs the list of held viruses intact.
void ObstacleField::DeInit() {
    for (const auto& virus : virusGos) Release(*virus);
    LingeringField::DeInit();
}

// The two calls belong together: an entry left in the list would be released a second time by
// DeInit.
void MagicFieldSandSwamp::OnExitHurtTrigger(VirusGo& virus) {
    Release(virus);
    RemoveEntry(virus);
}

CountedBuff* MagicFieldSandSwamp::BuffOf(const VirusGo& virus) const {
    return virus.GetBuff<MonsterBuffSandSwamp>();
}

void MagicFieldSandSwamp::Inflict(VirusGo& virus) const {
    MonsterBuff::Inflict<MonsterBuffSandSwamp>(virus);
}

CountedBuff* MagicFieldShield::BuffOf(const VirusGo& virus) const {
    return virus.GetBuff<MonsterBuffShield>();
}

void MagicFieldShield::Inflict(VirusGo& virus) const {
    MonsterBuff::Inflict<MonsterBuffShield>(virus);
}
