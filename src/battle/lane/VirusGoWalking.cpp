#include "abilities/buffs/MovementBuffs.h"
#include "abilities/skills/SkillModule.h"
#include "abilities/skills/kinds/FieldSkills.h"
#include "abilities/skills/kinds/SpeedSkills.h"
#include "app/config/Global.h"
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "battle/board/DiceGo.h"
#include "battle/bosses/BossGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/PVPFighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/screens/views/FighterView.h"
#include "engine/core/Console.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/guide/DangerGuideDialog.h"
#include "sdk/CrashReport.h"

namespace {

// In world units: this close to a node is on it.
constexpr float kNodeReach = 0.01f;
constexpr float kSecondsWhenStopped = 99;
constexpr int kLivesTakenByBoss = 2;
constexpr int kDangerGuideLayer = 6;

// The share of its speed that the buff takes from a virus.
float SlowDownOf(const IBuff* buff) {
    if (const auto* chill = dynamic_cast<const MonsterBuffIce*>(buff)) return chill->ice;
    if (dynamic_cast<const MonsterBuffSandSwamp*>(buff)) return -SkillSandSwamp::MoveSpdScl;
    if (const auto* transport = dynamic_cast<const MonsterBuffTransport*>(buff))
        return transport->IsTransporting() ? 1 : 0;
    const bool holdsFast = dynamic_cast<const MonsterBuffPause*>(buff) ||
                           dynamic_cast<const MonsterBuffShield*>(buff) ||
                           dynamic_cast<const MonsterBuffRollWood*>(buff);
    return holdsFast ? 1 : 0;
}

// How strong the other side's best Flow die is; 0 without one.
float FlowOnLaneOf(const Fighter& defender) {
    const DiceGo* dice = SkillModule::GetMaxMergeLvDiceGo(*defender.opponent, DiceEnum::DICE_FLOW);
    const auto* flow = dice && dice->skill ? dice->skill->As<SkillFlow>() : nullptr;
    return flow ? std::max(flow->GetMoveSpdScl(), 0.0f) : 0;
}

bool IsDangerGuideDue(const Fighter& defender) {
    const CounterInfo& counters = PlayerData::counterInfo();
    return (defender.isMe ? counters.DownDangerGuideTimes : counters.UpDangerGuideTimes) == 0;
}

// Whatever goes wrong in one step, the game must get as far as being unpaused.
void RunAfterDangerGuide(std::invocable auto step) {
    constexpr std::string_view kTag = "[OnDangerGuideDialogClose]";
    try {
        step();
    } catch (const std::exception& error) {
        Console::Error(std::string(kTag) + error.what());
        CrashReport::ReportException(error, kTag);
    }
}

}  // namespace

void VirusGo::MoveOneStep() {
    if (sequenceGen || !enermy) return;
    const float step = speedFinal * Global::deltaTime;
    movedDistance += step;

    const Vec2 place = node.WorldPosition();
    const float distance = glm::distance(place, nextMovePos);
    if (distance - step < kNodeReach) return PassNode();
    node.SetWorldPosition(place + (nextMovePos - place) / distance * step);
}

void VirusGo::PassNode() {
    node.SetWorldPosition(nextMovePos);
    const std::vector<Vec2>& path = enermy->view->path;
    const auto nodesAhead = std::ssize(path) - 1 - ++arrivedNodeIdx;
    if (nodesAhead <= 0) return ReachEnd();

    nextMovePos = path[arrivedNodeIdx + 1];
    // Partners share the last stretch, and both shoot at what walks it.
    if (nodesAhead == 1 && BattleModule::Is(BattleType::TEAMWORK_NORMAL)) enermy->opponent->AddVirusEnermy(*this);
}

void VirusGo::ReachEnd() {
    if (auto* coop = BattleModule::Current<PVEBattle>()) {
        coop->stateManager.ChangeState(PVEBattleState::SETTLEMENT);
    } else if (!BattleModule::Is(BattleType::PRACTICE)) {
        if (IsDangerGuideDue(*enermy)) return ShowDangerGuide();
        TakeLives();
    }
    ReturnToPool(DeathReasonEnum::End);
}

void VirusGo::TakeLives() {
    dynamic_cast<PVPFighter&>(*enermy).Hurt(isBoss ? kLivesTakenByBoss : 1);
}

void VirusGo::ShowDangerGuide() {
    GameManager::instance->PauseGame();
    // The screen that hides the making up of an absence would stand still over the guide, which alone ends the pause.
    DialogManager::Close<LoadingDialog>();
    // The battle may be swept away while the guide is up.
    const auto letThrough = [virus = Lease<VirusGo>(this)] {
        if (VirusGo* waiting = virus) {
            RunAfterDangerGuide([waiting] { waiting->TakeLives(); });
            RunAfterDangerGuide([waiting] { waiting->ReturnToPool(DeathReasonEnum::End); });
        }
        RunAfterDangerGuide([] { GameManager::instance->UnPauseGame(); });
    };
    auto& guide = *DialogManager::Open<DangerGuideDialog>(kDangerGuideLayer);
    guide.ShowDanger(!enermy->isMe).OnClose(Action<>{kUnowned, letThrough});
}

void VirusGo::RefreshMoveSpeed() {
    if (willRecycle || HP <= 0) return;
    const float flow = FlowOnLaneOf(*enermy);
    const bool isCoop = BattleModule::Is(BattleType::TEAMWORK_NORMAL);

    // Neither boosts nor slow-downs add up: the strongest of each counts.
    float boost = isCoop ? 0 : flow;
    float slowDown = isCoop ? flow : 0;
    for (const IBuff* buff : buffs) slowDown = std::max(slowDown, SlowDownOf(buff));
    if (boss) boost = std::max(boost, boss->SpeedBoost());
    if (boss && boss->isSFing) slowDown = 1;
    speedFinal = (boost + 1) * speedBase * (1 - std::min(slowDown, 1.0f));
}

void VirusGo::BackToStartPoint() {
    const std::vector<Vec2>& path = enermy->view->path;
    node.SetWorldPosition(path.at(0));
    arrivedNodeIdx = 0;
    nextMovePos = path.at(1);
}

float VirusGo::LeftTimeStarToEnd() const {
    return speedFinal > 0 ? (enermy->view->maxPathDistance - movedDistance) / speedFinal : kSecondsWhenStopped;
}
