/*
 * Carries a battle from a blank record to its end. StartNewFight makes a record and hands it to
 * StartFight, which picks the battle and screen classes by type. Launch builds the battle at once,
 * opens its screen 0.2 seconds later and starts it when loading is done. OnUpdate drives the
 * battle through ON_BATTLE_UPDATE unless it is paused, and StopBattle takes it down. PVP and coop
 * records are also kept in PlayerData meanwhile, so that they can be saved.
 */
#include "battle/core/BattleModule.h"

#include "ai/matching/EloMoudule.h"
#include "app/records/PlayerData.h"
#include "app/resources/UnuseResourcesClear.h"
#include "app/timers/TimerManager.h"
#include "battle/board/BarrelGo.h"
#include "battle/fighters/FighterModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/modes/rounds/PracticeBattle.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "battle/screens/PracticeFieldDialog.h"
#include "battle/stats/DPSModule.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/shell/MainDialog.h"

namespace {

constexpr int kScreenLayer = 1;
constexpr int kLoadingLayer = 7;
constexpr float kLoadingSeconds = 1.8f;
// By then the loading screen covers the change from the lobby to the battle screen.
constexpr float kScreenDelay = 0.2f;

// These cases must stay in step with the switch in StartFight, which casts the record to a class
// by its type.
std::shared_ptr<BattleBaseData> BlankRecordOf(BattleType battleType) {
    if (battleType == BattleType::PRACTICE) return std::make_shared<PracticeBattleData>();
    if (battleType == BattleType::TEAMWORK_NORMAL) return std::make_shared<PVEBattleData>();
    return std::make_shared<PVPBattleData>();
}

void SetBattlePause(bool pause) {
    BattleBase* battle = BattleModule::Current();
    if (!battle) return;
    battle->pause = pause;
    // Raised even if the flag already had this value, so listeners must bear repeats.
    EventManager::InvokeEvent(EventID::BATTLE_PAUSE_CHANGE);
}

// Needs the battle's screen to be open as well, since the map is reached through the view.
BattleMapView& CurrentMap() {
    const BattleBase* battle = BattleModule::Current();
    if (!battle) throw NullReferenceError("no battle is running");
    return *static_cast<BattleScreen&>(*battle->view).mapView;
}

}  // namespace

void BattleModule::OnInit() {
    BarrelGo::InitPools();
}

bool BattleModule::Is(BattleType battleType) {
    const BattleBase* running = Current();
    return running && running->data->GetBattleType() == battleType;
}

void BattleModule::StartNewFight(BattleType battleType) {
    if (MainDialog::instance) MainDialog::instance->StopBgSound();
    StartFight(NewRecord(battleType));
}

std::shared_ptr<BattleBaseData> BattleModule::NewRecord(BattleType battleType) {
    auto record = BlankRecordOf(battleType);
    record->Init();
    EloMoudule::Instance().ConfigFighterInfo(record->UpFighter(), battleType);
    FighterModule::ConfigFighterInfoOfMe(record->DownFighter(), battleType);
    // The id is made from both sides, so both have to be filled in by now.
    record->RefreshBattleId();
    return record;
}

template <class Battle, class Screen>
void BattleModule::Launch(std::shared_ptr<BattleBaseData> record) {
    const auto built = std::make_shared<Battle>();
    battle = built;
    // Init has to come before the screen opens, because the screen is handed the finished battle.
    battle->Init(std::move(record));

    DialogManager::Open<LoadingDialog>(kLoadingLayer)->Loading(kLoadingSeconds, {built.get(), &Battle::StartBattle});
    const auto openScreen = [&shown = *built] {
        UnuseResourcesClear::Clear(true);
        if (MainDialog::instance) MainDialog::instance->node.SetActive(false);
        if (auto* screen = DialogManager::Open<Screen>(kScreenLayer)) screen->Init(shown);
    };
    TimerManager::Start({built.get(), openScreen}, kScreenDelay);
}

void BattleModule::StartFight(std::shared_ptr<BattleBaseData> record) {
    // This has to come before the new record is stored below, as StopBattle empties pvpData and
    // pveData.
    if (battle) StopBattle();
    switch (record->GetBattleType()) {
        case BattleType::PRACTICE: return Launch<PracticeBattle, PracticeFieldDialog>(record);
        case BattleType::TEAMWORK_NORMAL:
            // The battle shares this record, so a save during play writes its current state. A
            // practice record is not stored.
            PlayerData::battleInfo().pveData = std::static_pointer_cast<PVEBattleData>(record);
            return Launch<PVEBattle, BattleFieldPVEDialog>(record);
        default:
            PlayerData::battleInfo().pvpData = std::static_pointer_cast<PVPBattleData>(record);
            return Launch<PVPBattle, BattleFieldDialog>(record);
    }
}

void BattleModule::OnUpdate() {
    // A pause holds back the statistics as well as the battle's own tick.
    if (!battle || battle->pause) return;
    for (const bool isMe : {false, true}) {
        if (DPSManager* statistics = DPSModule::Instance().KeptFor(isMe)) statistics->OnUpdate();
    }
    EventManager::InvokeEvent(EventID::ON_BATTLE_UPDATE);
}

void BattleModule::PauseBattle() {
    SetBattlePause(true);
}

void BattleModule::UnPauseBattle() {
    SetBattlePause(false);
}

bool BattleModule::IsPaused() {
    return Current() && Current()->pause;
}

void BattleModule::StopBattle() {
    // The copy keeps the battle alive, and Instance().battle stays set during the teardown, so
    // Current() still finds it.
    if (const auto stopped = Instance().battle) {
        stopped->StopBattle();
        stopped->DeInit();
        // Destruction waits for the end of the frame, since the caller may itself be code of this
        // battle.
        DropAtFrameEnd(std::move(Instance().battle));
    }
    BattleInfo& info = PlayerData::battleInfo();
    DropAtFrameEnd(std::move(info.pvpData));
    DropAtFrameEnd(std::move(info.pveData));
    // What is on disk may still show the battle under way, and would be booked a second time.
    info.Save();
}

void BattleModule::SaveBattleInfo() {
    PlayerData::battleInfo().timeLastQuit = DateTime::Now();
    PlayerData::battleInfo().Save();
}

Node& BattleModule::EffectRoot() {
    return *CurrentMap().effectRoot;
}

Node& BattleModule::EffectRootBg() {
    return *CurrentMap().effectRootBg;
}

Node& BattleModule::MonsterRoot() {
    return *CurrentMap().monsterRoot;
}
