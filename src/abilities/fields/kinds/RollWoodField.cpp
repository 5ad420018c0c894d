/*
 * A log is sent backwards along the lane's path by a tween sequence, and each frame it looks for
 * viruses near it. Victims are handed to the bound controller, which gives them a buff that
 * carries the damage and the shove. Both the sequence and the search stand still while the battle
 * is paused. The event listener added in Init is removed in DeInit.
 */
#include "abilities/fields/kinds/RollWoodField.h"

#include "abilities/buffs/MovementBuffs.h"
#include "abilities/skills/kinds/FieldSkills.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/views/FighterView.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"

namespace {

// The time for the whole lane, shared out among its segments by length.
constexpr float kRollSeconds = 5;
// Enough to tell the segment that the log enters from the one that it leaves.
constexpr float kPastTheCorner = 0.001f;
// By the way the lane runs: up, right, down, left.
constexpr float kLogAngles[] = {180, 90, 0, -90};

}  // namespace

void MagicFieldGoRollWood::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    // The last roll left the log at the far end of its path and turned, so a reused field puts it
    // back on its own node.
    rollWood->SetLocalPosition({}).SetRotation(0);
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    EventManager::AddEvent(EventID::BATTLE_PAUSE_CHANGE, this, &MagicFieldGoRollWood::PauseOrResumeAni);
}

void MagicFieldGoRollWood::OnSetup() {
    MagicFieldGo::OnSetup();
    if (isRecycled) return;
    const FighterView& lane = *host->view;
    ani = Tweens::MakeSequence(*this);
    // The path is walked from its last point to its first, and each segment gets a callback that
    // turns the log, followed by a move.
    for (size_t corner = lane.path.size() - 1; corner > 0; --corner) {
        const Vec2 from = lane.path[corner];
        const Vec2 to = lane.path[corner - 1];
        // A corner belongs to two segments, so the direction is asked for slightly inside the new
        // one: going from (100, 0) to (0, 0), that is at (99.999, 0).
        const float angle = kLogAngles[lane.PathDirOfWorldPos(from + glm::normalize(to - from) * kPastTheCorner)];
        // Time in proportion to length keeps the log at one pace: 200 units of a lane of 1000 take
        // 200 / 1000 * 5 = 1 second.
        const float seconds = glm::distance(from, to) / lane.maxPathDistance * kRollSeconds;
        ani.AppendCallback({this, [this, angle] { rollWood->SetRotation(angle); }});
        ani.Append(Tweens::Move(*rollWood, to, seconds).SetEase(Ease::Linear));
    }
    ani.OnComplete({this, &MagicFieldGoRollWood::ReturnToPool});
    // The battle may have been paused since the log was sent.
    PauseOrResumeAni();
}

// Serves both as the listener for pause changes and as the call that starts a new sequence.
void MagicFieldGoRollWood::PauseOrResumeAni() {
    if (BattleModule::IsPaused()) {
        ani.Pause();
    } else {
        ani.Play();
    }
}

void MagicFieldGoRollWood::OnFrame() {
    if (!BattleModule::IsPaused()) MoveOneStep();
}

void MagicFieldGoRollWood::MoveOneStep() {
    if (!host) return;
    for (VirusGo* virus : VirusesAround(rollWood->WorldPosition(), SkillRollWood::DAMAGE_RADIUS)) {
        // The buff marks a virus already hit; without this test the log would hit it again in each
        // frame in which they overlap. The controller is tested each time because a hit can end
        // the field.
        if (!magicFieldController || virus->isRecycled || virus->HasBuff<MonsterBuffRollWood>()) continue;
        magicFieldController->OnEnterHurtTrigger(*virus);
    }
}

// The listener and the sequence both call back into this object, so they go before the base is
// torn down.
void MagicFieldGoRollWood::DeInit() {
    EventManager::RemoveEvent(EventID::BATTLE_PAUSE_CHANGE, this, &MagicFieldGoRollWood::PauseOrResumeAni);
    ani.Kill();
    MagicFieldGo::DeInit();
}

void MagicFieldRollWood::Init(MagicFieldGo& fieldGo, int blow, float critChance, float shoveSeconds) {
    MagicFieldBase::Init(&fieldGo);
    damage = blow;
    crtPr = critChance;
    buffTime = shoveSeconds;
}

// No Strike is made here: damage, host and critical chance travel with the buff.
void MagicFieldRollWood::OnEnterHurtTrigger(VirusGo& virus) {
    PoolHelper::PopSimple<MonsterBuffRollWood>().Init(virus, damage, *magicFieldGo->host, crtPr, buffTime);
}
