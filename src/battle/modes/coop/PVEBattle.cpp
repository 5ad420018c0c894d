#include "battle/modes/coop/PVEBattle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/records/PlayerData.h"
#include "app/sound/AudioSourceCell.h"
#include "app/tasks/TaskModule.h"
#include "battle/modes/coop/PVEStates.h"
#include "battle/modes/coop/WaveClass.h"
#include "engine/core/Math.h"

int PVEBattle::CalcuPiece(int wave) {
    // In the order of WaveClass.
    constexpr std::array kPieces = {GameConfig::PVE_PIECE_NUM1, GameConfig::PVE_PIECE_NUM2, GameConfig::PVE_PIECE_NUM3,
                                    GameConfig::PVE_PIECE_NUM6};
    return kPieces[ToInt(ClassOfWave(wave))];
}

int PVEBattle::CalcuTotalPiece(int wave) {
    // Past the first double boss the waves come in pairs that are worth the same, so a long run is summed by pairs.
    const int counted = std::min(wave, kFirstDoubleBossWave);
    int64_t total = 0;
    for (int finished = 1; finished < counted; ++finished) total += CalcuPiece(finished);
    const int64_t later = int64_t{wave} - counted;
    if (later > 0) {
        const int pair = CalcuPiece(kFirstDoubleBossWave) + CalcuPiece(kFirstDoubleBossWave + 1);
        total += later / 2 * pair + later % 2 * CalcuPiece(kFirstDoubleBossWave);
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void PVEBattle::Init(std::shared_ptr<BattleBaseData> battleData) {
    using namespace coop;
    BattleBase::Init(std::move(battleData));
    RegisterStates<IdleState, PrepareState, WaveState, FightNormalState, FightBossState, SettlementState>(
        stateManager, *this, {this, &PVEBattle::StateDidChange});
    Enlist(*upFighter, *downFighter);
    outMonster->Init(Data().outMonster, *upFighter, *downFighter);
    outMonster->OnWaveChange(Data().wave);
}

void PVEBattle::StartBattle() {
    BattleBase::StartBattle();
    upFighter->GenStarActiveStationsIfCan();
    downFighter->GenStarActiveStationsIfCan();
    BattleInfo& info = PlayerData::battleInfo();
    info.SetNumPVEA(AddSaturated(info.NumPVEA(), 1));
    stateManager.ChangeState(PVEBattleState::IDLE);
    TaskModule::Instance().OnTaskProcess(TaskType::BattleTimes, TaskBattleType::PVE);
}

void PVEBattle::DeInit() {
    stateManager.DeInit();
    outMonster->DeInit();
    BattleBase::DeInit();
}

void PVEBattle::StateDidChange() {
    Data().state = stateManager.CurState()->GetId();
    // If the game is killed, the next start must find the wave that was reached. Each new wave is a change of state.
    PlayerData::battleInfo().Save();
}

void PVEBattle::GoNextWave() {
    outMonster->OnWaveChange(++Data().wave);
}

void PVEBattle::StartBgSound() {
    const MonsterEnum boss = Data().outMonster.bossId;
    if (bgSound && preBossId == boss) return;
    preBossId = boss;
    PlayMusicOf(boss);
}
