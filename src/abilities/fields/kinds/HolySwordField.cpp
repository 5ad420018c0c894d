/*
 * Plays a sword's fall as a timed sequence, and takes a share of hit points from the viruses that
 * the blade meets. The sequence calls Trigger as the fall begins, which turns on the hurt
 * colliders without a virus having to enter a detection area.
 */
#include "abilities/fields/kinds/HolySwordField.h"

#include "abilities/effects/Effects.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"
#include "engine/tween/Tweens.h"

namespace {

// Together 2 seconds: the blade starts to fall at 1.2, is down at 1.4, and the field goes at 2.0.
constexpr float kSwordHangSeconds = 1.2f;
constexpr float kSwordFallSeconds = 0.2f;
constexpr float kSwordStaySeconds = 0.6f;
constexpr float kSwordPictureHeight = 128;

}  // namespace

void MagicFieldGoHolySword::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    // Kept so that DeInit can put the blade back; otherwise a reused field would start its fall
    // from where the last one ended.
    oldPos = swordTransf->LocalPosition();
    sequence = Tweens::MakeSequence(*this)
                   .AppendInterval(kSwordHangSeconds)
                   .AppendCallback({this, [this] { Trigger(); }})
                   .Append(Tweens::MoveLocalY(*swordTransf, oldPos.y - kFallHeight, kSwordFallSeconds))
                   .AppendInterval(kSwordStaySeconds)
                   .AppendCallback({this, &MagicFieldGoHolySword::ReturnToPool});

    auto& picture = ExpressionModule::PopEffect<Effect_IV_Holysword>();
    picture.SetIsDivineSword(true);
    picture.ShowInLocalPos(node, {0, kSwordPictureHeight});
    PlaySound("Potions/skill/ImpactSword", AudioPlayType::Single);
}

void MagicFieldGoHolySword::DeInit() {
    swordTransf->SetLocalPosition(oldPos);
    sequence.Kill();
    MagicFieldGo::DeInit();
}

void MagicFieldHolySword::Init(MagicFieldGo& fieldGo, float littleShare, float bossShare, float critChance) {
    MagicFieldBase::Init(&fieldGo);
    scaleLittleMonster = littleShare;
    scaleBoss = bossShare;
    crtPr = critChance;
}

void MagicFieldHolySword::OnEnterHurtTrigger(VirusGo& virus) {
    // The share is of what is left: 0.5 of 800 hit points asks for 400.
    const float share = MonsterMoudule::IsLargeMonster(virus.monsterEnum) ? scaleBoss : scaleLittleMonster;
    Strike(virus, virus.HP * share, crtPr);
}
