/*
 * Shows the player's name, currencies, level and trophies, and redraws each when its event
 * arrives. Newly won trophies take a longer path: SetShowCollectGrailEffect stores the old number
 * and the gain, OnActivated shows the old state, and after a delay the collect effect plays and
 * calls CountUp. FinishCountUp then clears the stored gain and shows the recorded number.
 */
#include "lobby/shell/UITopView.h"

#include <utility>

#include "abilities/effects/ExpressionModule.h"
#include "abilities/effects/kinds/CollectEffects.h"
#include "app/config/GameConfig.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "kit/Labels.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

// One table serves the first drawing, the subscribing and the removal, so a new entry is covered
// in all three. Its pointer type picks the RefreshGrail that takes no argument.
constexpr std::pair<EventID, void (UITopView::*)()> kTopBarListeners[] = {
    {EventID::GOLD_CHANGED, &UITopView::RefreshGoldInfo},
    {EventID::DIAMOND_CHANGED, &UITopView::RefreshDiamondInfo},
    {EventID::GRAIL_CHANGED, &UITopView::RefreshGrail},
    {EventID::CHANGE_NAME, &UITopView::RefreshName},
    {EventID::ON_FREE_CHANGE_CLICK, &UITopView::RefreshRedDot}};

}  // namespace

void UITopView::SetShowCollectGrailEffect(int oldNum, int numIncre) {
    oldNumGrail = oldNum;
    numIncreGrail = numIncre;
}

int UITopView::CalcuProgressIdx(int curGrail) {
    const auto levels = GameConfig::PlayerLvDataList();
    // Searches from the top for the highest level reached. With levels at 0, 100 and 300 trophies,
    // 150 gives index 1; a number below the second level gives 0 without being compared.
    for (int i = static_cast<int>(levels.size()) - 1; i > 0; --i) {
        if (levels[i].grailNum <= curGrail) return i;
    }
    return 0;
}

float UITopView::CalcuProgressOffset(int curGrail) {
    const auto ahead = GameConfig::PlayerLvDataList().subspan(CalcuProgressIdx(curGrail));
    // Only the last level is left, so there is no next one to measure against and the bar is full.
    // Otherwise, with levels at 100 and 300, 150 trophies give 50 / 200 = 0.25.
    if (ahead.size() == 1) return 1;
    return static_cast<float>(curGrail - ahead[0].grailNum) / static_cast<float>(ahead[1].grailNum - ahead[0].grailNum);
}

void UITopView::RefreshGrail(int curGrail) {
    playerLvTxt->SetText(std::to_string(GameConfig::PlayerLvForGrailNum(curGrail)));
    grailNumTxt->SetText(std::to_string(curGrail));
    grailSld->SetValue(CalcuProgressOffset(curGrail));
}

void UITopView::RefreshGrail() {
    RefreshGrail(PlayerData::userInfo().Grail);
}

void UITopView::RefreshGoldInfo() {
    goldTxt->SetText(std::to_string(PlayerData::userInfo().Gold));
}

void UITopView::RefreshDiamondInfo() {
    diamondTxt->SetText(std::to_string(PlayerData::userInfo().Diamond));
}

void UITopView::RefreshName() {
    kit::SetShortened(*nicknameTxt, PlayerData::accountInfo().nickname);
}

void UITopView::RefreshRedDot() {
    redDotImg->node.SetActive(!PlayerData::counterInfo().isFreeChangeNameClick);
}

void UITopView::OnActivated() {
    constexpr float kEffectDelay = 0.5f;
    if (numIncreGrail <= 0) return;
    // Goes back to the number before the gain, so that the count has somewhere to start from.
    RefreshGrail(oldNumGrail);
    Delay(*this, kEffectDelay).Do({this, &UITopView::ShowCollectGrailEffect}).Execute();
}

void UITopView::OnStarted() {
    instance = this;
    ButtonExtension::AddClick(*btnPlayer, [] { DialogManager::Open("UserInfoDialog", 1); });
    for (const auto& [event, refresh] : kTopBarListeners) {
        (this->*refresh)();
        EventManager::AddEvent(event, this, refresh);
    }
}

void UITopView::OnDestroyed() {
    effect_UI_Collect_Grail.ReturnToPool();
    for (const auto& [event, refresh] : kTopBarListeners) EventManager::RemoveEvent(event, this, refresh);
    instance = nullptr;
}

void UITopView::ShowCollectGrailEffect() {
    effect_UI_Collect_Grail.ReturnToPool();
    // A count still running would drive the same texts and bar as the new one.
    collectResultAni.Kill();
    effect_UI_Collect_Grail = ExpressionModule::PopEffect<Effect_UI_Collect_Grail>();
    effect_UI_Collect_Grail->Init(oldNumGrail, numIncreGrail, grailImg->node, {this, &UITopView::CountUp});
    effect_UI_Collect_Grail->ShowInWorldPos(node, node.WorldPosition());
}

void UITopView::CountUp() {
    constexpr float kSeconds = 0.5f, kHalf = 0.25f, kSecondLegStart = 0.252f;
    // Not the stored sum: an effect that a battle cut short is played again, and that battle may have been lost.
    const int grail = PlayerData::userInfo().Grail;
    // Compares level indexes, not trophies, to tell whether the bar has to wrap.
    const int levelsGained = CalcuProgressIdx(grail) - CalcuProgressIdx(oldNumGrail);
    const float start = grailSld->Value(), end = CalcuProgressOffset(grail);

    collectResultAni = Tweens::MakeSequence(*this);
    collectResultAni.Insert(0, Tweens::Type(*grailNumTxt, std::to_string(grail), kSeconds))
        .Insert(0, Tweens::Type(*playerLvTxt, std::to_string(GameConfig::PlayerLvForGrailNum(grail)), kSeconds))
        .OnComplete({this, &UITopView::FinishCountUp});
    if (levelsGained == 0) {
        collectResultAni.Insert(0, SlideBar(start, end, kSeconds));
        return;
    }
    // The bar runs out at one end and comes back in at the other.
    const bool isUp = levelsGained > 0;
    // With levels at 0, 100 and 300, going from 50 to 150 fills the bar from 0.5 to 1 in 0.25 s,
    // then from 0 to 0.25 between 0.252 s and 0.5 s. Going down, it empties first and comes back
    // from 1. The legs don't overlap, so they never set the bar at once. Several levels still take
    // a single wrap.
    collectResultAni.Insert(0, SlideBar(start, isUp ? 1 : 0, kHalf))
        .Insert(kSecondLegStart, SlideBar(isUp ? 0 : 1, end, isUp ? kSeconds - kSecondLegStart : kHalf));
}

void UITopView::FinishCountUp() {
    // Until this runs the gain stays stored, so an interrupted effect plays again at the next
    // OnActivated.
    SetShowCollectGrailEffect(0, 0);
    effect_UI_Collect_Grail.ReturnToPool();
    RefreshGrail();
}

Tween UITopView::SlideBar(float from, float to, float seconds) {
    return Tweens::Value(*this, from, to, seconds, [this](float value) { grailSld->SetValue(value); });
}
