/*
 * Runs a pooled virus from its entry on a lane to its return. SetVirus fills in the values, joins
 * the defender's list and subscribes to the battle update; OnRecycle unsubscribes and, if the
 * virus was on a lane, LeaveLane undoes the rest. The field enermy is the defending fighter and
 * also marks whether the virus is on a lane. ReturnToPool with a reason notifies that fighter
 * first.
 */
#include "battle/lane/VirusGo.h"

#include "abilities/buffs/IBuff.h"
#include "abilities/effects/Effects.h"
#include "app/resources/TPAtlasManager.h"
#include "app/sound/SoundManager.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/MonsterSerialUnit.h"
#include "battle/modes/coop/PVEBattle.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/collections/ListExtension.h"
#include "framework/events/EventManager.h"

namespace {

// In world units, beside the virus.
constexpr Vec2 kBountyOffset{0.4f, 0};

// A number that the label cannot hold in one row, even at its smallest, goes on in further rows of about equal length.
std::string InRows(std::string digits) {
    constexpr size_t kMostInARow = 8;
    const size_t count = digits.size();
    const size_t rows = (count + kMostInARow - 1) / kMostInARow;
    // Breaks go in from the last to the first, so that an insertion does not shift the places
    // still to come. Twenty digits make three rows, with breaks at 13 and then 6, which gives rows
    // of 6, 7 and 7.
    for (size_t row = rows - 1; row > 0; --row) digits.insert(count * row / rows, 1, '\n');
    return digits;
}

}  // namespace

void VirusGo::OnShow() {
    MonoRecycleItem::OnShow();
    willRecycle = false;
}

void VirusGo::SetVirus(Fighter& defender, MonsterEnum kind, const BigInt& hpSrc, int spSrc, float speedSrc) {
    enermy = defender;
    monsterEnum = kind;
    isBoss = MonsterMoudule::IsBossMonster(kind);
    isBigBoss = MonsterMoudule::IsBigBossMonster(kind);
    spValue = spSrc;
    speedBase = speedFinal = speedSrc;
    movedDistance = 0;
    SetHP(hpSrc);
    // The fighter is told only after kind, speed and hit points are set, so it never sees those of
    // the previous use.
    defender.AddVirusEnermy(*this);

    // Newcomers walk behind the others, and are drawn behind them.
    node.SetParent(BattleModule::MonsterRoot());
    node.SetSiblingIndex(0);
    node.SetScale(1).SetRotation(0).SetActive(true);
    icon->sprite = TPAtlasManager::GetSprite("VirusAtlas", MonsterMoudule::TypeData(kind).imgName);
    BackToStartPoint();
    ActiveBodyCollider();
    EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &VirusGo::MoveOneStep);
    RefreshMoveSpeed();
    ShowGenAnim();
}

void VirusGo::ShowGenAnim() {
    // OutBack overshoots the full size a little before it settles at 1.
    sequenceGen = Tweens::Scale(node.SetScale(0), 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void VirusGo::SetHP(const BigInt& value) {
    HP = value;
    txtHp->SetText(InRows(HP.ToString()));
}

void VirusGo::ReturnToPool(DeathReasonEnum reason) {
    // Stored before the return, because ShowFarewell chooses its effect by it.
    deathReason = reason;
    if (isRecycled) return;
    if (enermy) enermy->OnMonsterDead(*this);
    ReturnToPool();
}

void VirusGo::OnRecycle() {
    // Set before anything else, so that a sweep of the lane started from here on passes this virus
    // over.
    willRecycle = true;
    EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &VirusGo::MoveOneStep);
    // One that a pool makes in advance has never been on a lane.
    if (enermy) LeaveLane();
    MonoRecycleItem::OnRecycle();
}

void VirusGo::LeaveLane() {
    ShowFarewell();
    // A tween left running would go on scaling the virus after its return.
    sequenceGen.Kill();
    ClearBuffs();
    // What is playing on the virus plays to its end without it.
    for (int i = effectNode->ChildCount(); i-- > 0;) {
        // Counted downwards, because moving a child to another parent takes it out of this list.
        Node& effect = effectNode->Child(i);
        // The position is read before the change of parent and restored after it, so the effect
        // stays where it was on screen.
        const Vec2 place = effect.WorldPosition();
        effect.SetParent(BattleModule::EffectRoot());
        effect.SetWorldPosition(place);
    }
    // Listeners are called while hit points, distance and defender are still in place; the lines
    // below clear them.
    EventManager::InvokeEvent<VirusGo&>(EventID::VIRUSGO_RECYCLE, *this);

    movedDistance = 0;
    HP = 0;
    enermy->RemoveVirusEnermy(*this);
    // In co-op the virus is taken off the partner's list as well.
    if (BattleModule::Is(BattleType::TEAMWORK_NORMAL)) enermy->opponent->RemoveVirusEnermy(*this);
    enermy = nullptr;
}

void VirusGo::ShowFarewell() const {
    if (deathReason == DeathReasonEnum::ATTACK) {
        auto& death = ExpressionModule::PopEffect<Effect_IO_DeInit>();
        death.Show(BattleModule::EffectRoot(), node.WorldPosition(), icon->sprite);
    }
    if (monsterEnum != MonsterEnum::MONSTER_METASTASIS) return;
    const auto* coop = BattleModule::Current<PVEBattle>();
    if (!coop) return;

    SoundManager::GetAudioCell("Potions/skill/ImpackGetSP").SetAudioPlayType(AudioPlayType::Single).Play();
    // The pop-up shows only the surplus over a normal virus: a value of 30 against 10 shows 20.
    const int bounty = spValue - coop->outMonster->downFighter->CalcuMonsterSP(MonsterEnum::MONSTER_NORMAL);
    auto& popUp = ExpressionModule::PopEffect<Effect_ID_Mine>();
    popUp.Show(BattleModule::EffectRoot(), node.WorldPosition() + kBountyOffset, bounty);
}

void VirusGo::ActiveBodyCollider() {
    if (bodyCollider) bodyCollider->SetActive(true);
}

void VirusGo::InActiveBodyCollider() {
    if (bodyCollider) bodyCollider->SetActive(false);
}

void VirusGo::AddBuff(IBuff& buff) {
    buffs.push_back(buff);
}

void VirusGo::RemoveBuff(IBuff& buff) {
    std::erase(buffs, &buff);
}

// A buff is off the list before it is returned, so the loop ends whether or not the buff calls
// RemoveBuff on its way out.
void VirusGo::ClearBuffs() {
    while (!buffs.empty()) RemoveLast(buffs)->ReturnToPool();
}

// Copies the current values; buffs and the defender are not part of the snapshot.
MonsterSerialUnit VirusGo::ToSerialUnit() const {
    return {.monsterEnum = monsterEnum,
            .HP = HP,
            .pos = ToVector3Serializer(node.WorldPosition()),
            .speedBase = speedBase,
            .speedFinal = speedFinal,
            .spValue = spValue,
            .arrivedNodeIdx = arrivedNodeIdx,
            .movedDistance = movedDistance};
}
