/*
 * A thrown mine lies small and inert until a timer arms it, and a blast object bound to it deals
 * the damage. The field's own setup is put off: OnSetup starts the timer, and Arm then runs the
 * base's setup and brings the picture to full size. A touch reaches LandMineBlast, which strikes
 * all within its radius and then calls the listener it was given. The two subclasses differ only
 * in the damage they work out for each virus.
 */
#include "abilities/fields/kinds/LandMineField.h"

#include <utility>

#include "abilities/effects/Effects.h"
#include "app/timers/TimerManager.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr std::string_view kMineTimer = "MagicFieldGoLandMine_";
constexpr float kMineArmingSeconds = 0.5f;
constexpr float kUnarmedMineScale = 0.5f;

}  // namespace

void MagicFieldGoLandMine::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, bool special) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    isSpecial = special;
    effect = ExpressionModule::PopEffect<Effect_P_Landmine>();
    effect->SetSpecial(isSpecial);
    effect->ShowInLocalPos(node);
    effect->node.SetScale(kUnarmedMineScale);
}

// The base's OnSetup is left out here on purpose and runs from Arm, so whatever it switches on
// waits for the timer.
void MagicFieldGoLandMine::OnSetup() {
    TimerManager::Start(TimerKey(kMineTimer), {this, &MagicFieldGoLandMine::Arm}, kMineArmingSeconds);
}

void MagicFieldGoLandMine::Arm() {
    MagicFieldGo::OnSetup();
    if (effect) effect->node.SetScale(1);
}

void MagicFieldGoLandMine::Bomb() {
    effect.ReturnToPool();
    auto& explosion = ExpressionModule::PopEffect<Effect_IV_Landmine>().SetIsSpecial(isSpecial);
    explosion.ShowInLocalPos(node);
    EndWith(explosion);
    PlaySound("Potions/skill/ImpactExplode", AudioPlayType::Single);
}

// The timer is stopped first, or a mine that ends within its half second would still be armed
// afterwards.
void MagicFieldGoLandMine::DeInit() {
    TimerManager::Stop(TimerKey(kMineTimer));
    effect.ReturnToPool();
    MagicFieldGo::DeInit();
}

void LandMineBlast::Init(MagicFieldGo& fieldGo, float radius, float critChance, Action<> onBomb) {
    MagicFieldBase::Init(&fieldGo);
    damageRadius = radius;
    crtPr = critChance;
    onBombListener = std::move(onBomb);
}

// The virus that touched the mine gets no special treatment: it is hurt if the radius takes it in.
void LandMineBlast::OnEnterCheckTrigger(VirusGo&) {
    for (VirusGo* virus : VirusesWithin(damageRadius)) Strike(*virus, DamageTo(*virus), crtPr);
    // The strikes can end this blast, so the listener is called only if it is still in use.
    if (!isRecycled) onBombListener();
}

void MagicFieldLandMine::Init(MagicFieldGo& fieldGo, int fixedDamage, float radius, float critChance, Action<> onBomb) {
    LandMineBlast::Init(fieldGo, radius, critChance, std::move(onBomb));
    damage = fixedDamage;
}

void MagicFieldLandMine1::Init(MagicFieldGo& fieldGo, float share, float radius, float critChance, Action<> onBomb) {
    LandMineBlast::Init(fieldGo, radius, critChance, std::move(onBomb));
    damageScale = share;
}

BigInt MagicFieldLandMine1::DamageTo(const VirusGo& virus) const {
    // The hit points are read afresh for each virus just before its strike: with a share of 0.25,
    // one that has 200 left is due 50.
    return virus.HP * damageScale;
}
