/*
 * Runs the tutorial from one saved number, the step. SwitchStep sends it to the chapter whose
 * range holds it, or closes the dialog when there is none; MoveToNext adds one, saves, and
 * switches again unless the player has to do something first. Events from other screens enter at
 * the same chapter methods. The helpers below show one node of a chapter, bind its bubble, raise
 * controls above their usual order and move the hands.
 */
#include "lobby/guide/GuideDialog.h"

#include <algorithm>
#include <ranges>

#include "app/config/Global.h"
#include "app/records/PlayerData.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/guide/GuideAnchor.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/guide/GuideTextDialog.h"
#include "lobby/shell/PlayerLvChangeDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

// Other screens raise these when they have moved the step on.
constexpr std::pair<EventID, void (GuideDialog::*)()> kChapterEvents[] = {
    {EventID::SECOND_LEVEL, &GuideDialog::ExecuteLevelTwo},
    {EventID::THIRD_LEVEL, &GuideDialog::ExecuteLevelThree},
    {EventID::FORTH_LEVEL, &GuideDialog::ExecuteLevelFour}};

// The lessons that are stages of the new players' funnel. The stages between them are things that the player does.
struct FunnelStage {
    int step;
    std::string_view event;
};

constexpr FunnelStage kFunnelStages[] = {
    {GuideStep::kWelcome, "step_new_normal_10"},       {GuideStep::kDeck, "step_new_normal_20"},
    {GuideStep::kPass, "step_new_normal_30"},          {GuideStep::kPieces, "step_new_normal_40"},
    {GuideStep::kHearts, "step_new_normal_50"},        {GuideStep::kFirstDuel, "step_new_normal_70"},
    {GuideStep::kFirstKill, "step_new_normal_90"},     {GuideStep::kMerge, "step_new_normal_100"},
    {GuideStep::kChestEarned, "step_new_normal_150"},  {GuideStep::kGoToCollection, "step_new_normal_180"},
    {GuideStep::kPickDie, "step_new_normal_200"},      {GuideStep::kStartSecondDuel, "step_new_normal_250"},
    {GuideStep::kPowerUp, "step_new_normal_280"},      {GuideStep::kPoweredUp, "step_new_normal_290"},
    {GuideStep::kCoopUnlocked, "step_new_normal_310"}, {GuideStep::kLastLesson, "step_new_normal_330"}};

}  // namespace

void GuideDialog::OnStarted() {
    ButtonExtension::AddClick(*btnBuyTwo, {this, &GuideDialog::BuyPotion});
    ButtonExtension::AddClick(*btnSwitchThree, {this, &GuideDialog::SwitchArrayPage});
    ButtonExtension::AddClick(*btnSwitchMainThree, {this, &GuideDialog::SwitchMainPage});
    InitPVE();
    SwitchStep();
    for (const auto& [event, chapter] : kChapterEvents) EventManager::AddEvent(event, this, chapter);
    EventManager::AddEvent(EventID::ON_PROGRESS_COVER, this, &GuideDialog::TakeUpRestoredStep);
}

void GuideDialog::OnFrame() {
    BaseDialog::OnFrame();
    // A battle held for a lesson that cannot be followed now would stay stopped, so it is let go
    // here.
    if (!CanFollowLesson()) ResumeBattle();
    // A level won in the last duel is celebrated first. Meanwhile the lesson waits unseen, behind the lobby.
    node.sorting.reset();
    // An order of -1 lies below the first layer. The reset above undoes it on the first frame
    // after the level dialog has gone.
    if (DialogManager::IsDialogShowing<PlayerLvChangeDialog>()) node.sorting = DialogRoot::SortingAt(-1);
}

void GuideDialog::OnDeactivated() {
    BaseDialog::OnDeactivated();
    // Without this, controls lifted for the last lesson would keep their raised order after the
    // guide has gone.
    LowerAll();
    Global::waitMergeResult = false;
}

void GuideDialog::OnDestroyed() {
    // Mirrors the registration in OnStarted, so that no event reaches a destroyed dialog.
    for (const auto& [event, chapter] : kChapterEvents) EventManager::RemoveEvent(event, this, chapter);
    EventManager::RemoveEvent(EventID::ON_PROGRESS_COVER, this, &GuideDialog::TakeUpRestoredStep);
    BaseDialog::OnDestroyed();
}

int GuideDialog::Step() {
    return PlayerData::counterInfo().GuideStepID;
}

void GuideDialog::SetStep(int step) {
    PlayerData::counterInfo().GuideStepID = step;
    // Saved at each change, so that a restart takes up the tutorial at this step.
    PlayerData::counterInfo().Save();
}

void GuideDialog::ReportStep() {
    const auto entry = std::ranges::find(kFunnelStages, Step(), &FunnelStage::step);
    if (entry != std::end(kFunnelStages)) AnalyticsUtil::Log(entry->event);
}

void GuideDialog::SwitchStep() {
    using namespace GuideStep;
    const int step = Step();
    if (kWelcome <= step && step <= kStartFirstDuel) return ExecuteLevelOne();
    if (kFirstDuel <= step && step <= kMergeTipsRead) return ExecuteLevelTwo();
    if (kChestEarned <= step && step <= kStartSecondDuel) return ExecuteLevelThree();
    if (step == kPowerUp) return ExecuteLevelFour();
    if (step == kCoopUnlocked) return PVEStep0();
    if (step == kLastLesson) return PVEStep2();
    // Steps that fall between the ranges, or past the last lesson, have nothing to show.
    Close();
}

void GuideDialog::MoveToNext() {
    SetStep(Step() + 1);
    // These two lessons wait for something to happen in the battle, so it runs on and SwitchStep
    // is not called yet.
    if (Step() == GuideStep::kFirstKill || Step() == GuideStep::kMerge) return ResumeBattle();
    // kPowerUp is only saved here; its lesson waits for another call, such as the FORTH_LEVEL
    // event, which leads to ExecuteLevelFour.
    if (Step() != GuideStep::kPowerUp) SwitchStep();
}

// The remainder of the step is the index in the chapter: were kStepsPerChapter 100, step 203 would
// give node 3. Unlike ShowLesson, this does not test the range, so the chapter must have a node
// there.
Node& GuideDialog::LessonOf(std::span<const Ref<Node>> chapter) {
    return *chapter[Step() % GuideStep::kStepsPerChapter];
}

Node* GuideDialog::ShowLesson(std::span<const Ref<Node>> chapter) {
    const size_t shown = Step() % GuideStep::kStepsPerChapter;
    for (size_t i = 0; i < chapter.size(); ++i) chapter[i]->SetActive(i == shown);
    // A hand may still be showing the last lesson's gesture, so both go off until they are asked
    // for again.
    for (Node* dragging : {hand, changeArrayHand}) dragging->SetActive(false);
    ReportStep();
    // An index past the end has hidden every node of the chapter and gives null, which callers
    // have to expect.
    return shown < chapter.size() ? chapter[shown].Get() : nullptr;
}

void GuideDialog::PrepareBubble(Node& lesson, Action<> onTap, std::optional<TextId> key) {
    auto* bubble = lesson.GetInChildren<GuideTextDialog>();
    if (!bubble) return;
    if (key) bubble->SetContent(static_cast<int>(*key));
    bubble->Bind(std::move(onTap));
    bubble->ShowText();
}

void GuideDialog::Lift(Node& control) {
    const auto isControl = [&control](const LiftedNode& entry) { return entry.node.Get() == &control; };
    // One entry for each control, so that the list keeps the order it had before its first lift.
    if (std::ranges::any_of(lifted, isControl)) return;
    lifted.push_back({control, std::exchange(control.sorting, DialogRoot::SortingAt(kLiftedOrder))});
}

void GuideDialog::LowerAll() {
    for (const auto& [control, ownSorting] : lifted | std::views::reverse) {
        // A control may have been destroyed since it was lifted.
        if (control) control->sorting = ownSorting;
    }
    lifted.clear();
}

void GuideDialog::PointAt(Node& pointingHand, Node& control, Vec2 offset) {
    pointingHand.sorting = DialogRoot::SortingAt(kHandOrder);
    pointingHand.Require<GuideAnchor>().Follow(control, offset);
    // Comes after Follow, because activation places the hand, which thus appears at the control
    // from the start.
    pointingHand.SetActive(true);
}

Vec2 GuideDialog::PlaceFor(const Node& movingHand, const Node& target, Vec2 offset) {
    // Takes the target's centre from the canvas back into the space of the hand's parent, which is
    // where RepeatDrag sets its positions. The offset is added afterwards, so it is measured in
    // that space too.
    return movingHand.Parent()->ToCanvas().Unapply(target.CanvasBounds().Centre()) + offset;
}

void GuideDialog::RepeatDrag(Node& movingHand, Vec2 from, Vec2 to) {
    constexpr float kDragSeconds = 1.5f;
    movingHand.sorting = DialogRoot::SortingAt(kHandOrder);
    movingHand.SetLocalPosition(from).SetActive(true);
    // An endless drag from an earlier lesson would fight the new one over the hand's position.
    Tweens::Kill(movingHand);
    Tweens::MoveLocal(movingHand, to, kDragSeconds).SetEase(Ease::InOutCubic).SetLoops(Tween::kEndless);
}
