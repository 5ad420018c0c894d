/*
 * Sets up and dismantles a side, keeps track of the dice on its board, and handles merges and star
 * stations. Init must come first, since it creates the analysis that the dice methods report to,
 * and SetView must come before whatever asks for Board, which is reached through the view. A merge
 * runs from DoMergeCheckFromTo, where the analysis picks the direction, to DoMerge, which hands it
 * to the skills and then tells the analysis and the tasks. Star stations are chosen in a timer
 * callback, so DeInit stops that timer before it clears the marks.
 */
#include "battle/fighters/Fighter.h"

#include <fmt/core.h>

#include "abilities/skills/ISkill.h"
#include "abilities/skills/SkillModule.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/tasks/TaskModule.h"
#include "app/timers/TimerManager.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/board/slots/SlotsInFighter.h"
#include "battle/screens/views/FighterDetailView.h"
#include "battle/screens/views/FighterEnvView.h"
#include "battle/screens/views/FighterView.h"
#include "battle/stats/DPSModule.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "lobby/dialogs/ToastDialog.h"

namespace {

Ref<DPSManager>& StatisticsSlotOf(const Fighter& fighter) {
    return fighter.isMe ? DPSModule::Instance().downManager : DPSModule::Instance().upManager;
}

}  // namespace

Fighter::Fighter() = default;
Fighter::~Fighter() = default;

void Fighter::Init(FighterBaseData& fighterData, bool isLocal) {
    data = fighterData;
    data->controller = this;
    // Must be set before StatisticsSlotOf is called below, which picks the slot by it.
    isMe = isLocal;
    slots = std::make_unique<SlotsInFighter>();
    slots->Init(*this);
    analyze = std::make_unique<FighterAIAnalyze>();
    analyze->Reset(*this);
    // Decided once, before viruses arrive: AddVirusEnermy fills the hit point list only while this
    // is set.
    isUseHPCompare = data->HasDice(DiceEnum::DICE_IRON) || data->HasDice(DiceEnum::DICE_METASTASIS);
    dpsManager = std::make_unique<DPSManager>();
    dpsManager->Init(*this);
    StatisticsSlotOf(*this) = dpsManager.get();
}

// The fighter's parts go with the fighter, at the end of the frame: something in this frame may still ask for them.
void Fighter::DeInit() {
    StatisticsSlotOf(*this) = nullptr;
    dpsManager->DeInit();
    slots->DeInit();
    TimerManager::Stop(StarTimerKey());
    UnmarkStarStations();
    effectFlow.ReturnToPool();
}

// The three references are stored before any view is initialised, so a view can already reach the
// others through the fighter. Only the first view is required.
void Fighter::SetView(FighterView& fighterView, FighterDetailView* detail, FighterEnvView* env) {
    view = fighterView;
    detailView = detail;
    envView = env;
    view->Init(*this);
    if (detail) detail->Init(*this);
    if (env) env->Init(*this);
}

DiceContent& Fighter::Board() const {
    return *view->diceContent;
}

bool Fighter::CheckFull() const {
    return Board().IsFull();
}

int Fighter::StationEmpty() const {
    return Board().EmptyCount();
}

void Fighter::AddDice(DiceGo& diceGo) {
    diceGos.push_back(diceGo);
    analyze->AddDice(diceGo);
}

void Fighter::RemoveDice(DiceGo& diceGo) {
    std::erase(diceGos, &diceGo);
    analyze->RemoveDice(diceGo);
}

void Fighter::RecycleDiceGos() {
    // Walks a copy, newest die first, so the loop stays valid if returning a die changes diceGos.
    // Entries that are gone or already recycled are skipped.
    for (DiceGo* die : std::vector(diceGos.rbegin(), diceGos.rend())) {
        if (die && !die->isRecycled) die->ReturnToPool();
    }
    diceGos.clear();
}

int Fighter::DiceCountInFighter(DiceEnum diceEnum) const {
    return analyze->DiceCountInFighter(diceEnum);
}

int Fighter::DiceTotalMergeLvInFighter(DiceEnum diceEnum) const {
    return analyze->DiceTotalMergeLvInFighter(diceEnum);
}

void Fighter::ReleaseSilent() {
    for (DiceGo* die : std::vector(diceGos)) die->ReleaseSlient();
}

// With null the condition is false for every die, which clears the masks of the previous drag.
void Fighter::Select(const DiceGo* selected) {
    for (DiceGo* die : diceGos) die->ShowMask(selected && !SkillModule::CheckDragOverEnable(*selected, *die));
}

void Fighter::DoMerge(DiceGo& res, DiceGo& des) {
    if (!SkillModule::CheckDragOverEnable(res, des)) return RefuseMerge(res, des);
    SkillModule::OnDragOver(res, des);
    analyze->OnDiceMerge();
    ReportTask(TaskType::DiceMerge);
}

// Each refusal is logged, but only the player gets a toast, and only if kind or pips differ. The
// same kind with 2 and 3 pips gives the message about pips; different kinds give the one about
// kinds, whatever the pips. If both match, some other rule refused the merge and no toast appears.
void Fighter::RefuseMerge(const DiceGo& res, const DiceGo& des) const {
    Console::Error(fmt::format("[DiceMergeError] [{}] res:{}, des:{}", isMe ? "Down" : "Up", res.index, des.index));
    const bool isSameKind = res.diceEnum == des.diceEnum;
    if (!isMe || (isSameKind && res.mergeLv == des.mergeLv)) return;
    const TextId reason = isSameKind ? TextId::MergeNeedsSamePips : TextId::MergeNeedsSameKind;
    ToastDialog::ShowToast(MultiLanguageUtil::Get(reason), GameConfig::MERGE_TOAST_DURATION);
}

void Fighter::DoMergeCheckFromTo(DiceGo& a, DiceGo& b) {
    std::array<Ref<DiceGo>, 2> pair{a, b};
    DoMergeCheckFromTo(pair);
}

// The pair is passed by reference and read again afterwards, so the order that the analysis leaves
// in it decides which die is dropped.
void Fighter::DoMergeCheckFromTo(std::array<Ref<DiceGo>, 2>& pair) {
    analyze->sameStarAnalyze.CheckMergeFromTo(pair);
    DoMerge(*pair[0], *pair[1]);
}

// Needs an analysis result with both dice set, as they are dereferenced unchecked.
void Fighter::DoMergeAISelected() {
    DoMergeCheckFromTo(*analyze->result.mergeDices[0], *analyze->result.mergeDices[1]);
}

void Fighter::ReportTask(TaskType type, std::optional<int> itemId, int times) const {
    if (isMe) TaskModule::Instance().OnTaskProcess(type, TaskModule::taskBattleType(), itemId, times);
}

void Fighter::GenStarActiveStationsIfCan() {
    if (data->HasDice(DiceEnum::DICE_STAR)) GenStarActiveStations();
}

void Fighter::GenStarActiveStations() {
    constexpr float kWaitForBoard = 0.5f;
    // Clearing the old choice is what allows a new one: MarkStarStations only fills the map up to
    // four, so with four left in it nothing would be drawn.
    UnmarkStarStations();
    const bool hasBoard = view && !Board().diceStations.empty();
    TimerManager::Start(StarTimerKey(), {this, &Fighter::MarkStarStations}, hasBoard ? 0 : kWaitForBoard);
}

void Fighter::MarkStarStations() {
    constexpr size_t kStarStations = 4;
    // Draws again whenever a station comes up twice: 3, 7, 3, 9, 1 takes five draws to mark four
    // stations. The board needs at least four stations, or this would not end.
    while (starActiveStations.size() < kStarStations) {
        DiceStation& station = *Board().diceStations.at(Random::Range(0, DiceContent::kStationCount));
        if (starActiveStations.contains(station.index)) continue;
        starActiveStations[station.index] = station;
        station.SetIsStarPoint(true);
    }
    // Runs over a copy, so a skill that has the stations chosen anew does not disturb the loop.
    for (const auto& [index, station] : OrderedMap(starActiveStations)) {
        if (DiceGo* die = station->diceGo; die && die->skill) die->skill->RunOnStation(*die);
    }
}

void Fighter::UnmarkStarStations() {
    // The map is emptied before the first station is touched, and stations that no longer exist
    // are passed over.
    for (const auto& [index, station] : std::exchange(starActiveStations, {})) {
        if (station) station->SetIsStarPoint(false);
    }
}

// The instance id keeps the timers of the two sides apart, so stopping one leaves the other
// running.
std::string Fighter::StarTimerKey() const {
    return fmt::format("SkillStar_ActivePoint_{}", InstanceId());
}
