/*
 * Joins a battle to its screen and holds what the modes share. Bind links the two both ways and
 * gives each fighter its views; it has to run before anything that reads controller. The tutorial
 * parts lift a button or the banners above the guide, and AfterBanner keeps the wait that
 * StopAnimations can cancel.
 */
#include "battle/screens/BattleScreen.h"

#include <algorithm>

#include "app/resources/UnuseResourcesClear.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleBase.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/panels/FighterMView.h"
#include "battle/screens/panels/UIBattleMDiceUpgradeView.h"
#include "framework/extensions/GameObjectExtension.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideDialog.h"

namespace {

constexpr int kGuideLayer = 2;
constexpr int kOrderOverGuide = 21;

}  // namespace

void BattleScreen::Bind(BattleBase& battle, Fighter& up, Fighter& down) {
    controller = battle;
    battle.view = this;
    up.SetView(*upFighterView, upDetailView, upEnvView);
    down.SetView(*downFighterView, downDetailView, downEnvView);
}

int BattleScreen::GetDiceNumber() const {
    const auto isTaken = [](const DiceStation* station) { return station->diceGo != nullptr; };
    return static_cast<int>(std::ranges::count_if(downFighterView->diceContent->diceStations, isTaken));
}

FighterMView& BattleScreen::Desk() const {
    // The reference cast throws std::bad_cast if the lower detail view is of another type, so a
    // screen must be set up with a FighterMView there.
    return dynamic_cast<FighterMView&>(*downDetailView);
}

Node& BattleScreen::GetUpgradeGuidePosition() const {
    return Desk().upgradeViews.at(downFighterView->GetUpgradeGuidePosition())->node;
}

void BattleScreen::ShowUpgradeGuide() {
    // The button lifted before is put back first, as the guide may now point at another.
    HideUpgradeGuide();
    liftedUpgradeButton =
        GameObjectExtension::ChangeCanvasSorting(&GetUpgradeGuidePosition(), "Dialog", kOrderOverGuide);
}

void BattleScreen::HideUpgradeGuide() {
    GameObjectExtension::ChangeCanvasUnsorting(std::exchange(liftedUpgradeButton, nullptr));
}

std::vector<Node*> BattleScreen::Banners() const {
    return {startFlash};
}

void BattleScreen::OpenGuide(bool isPvP) const {
    auto* guide = DialogManager::Open<GuideDialog>(kGuideLayer);
    if (!guide) return;
    guide->isPvP = isPvP;
    for (Node* banner : Banners()) guide->Lift(*banner);
}

void BattleScreen::AfterBanner(float seconds, Action<> action) {
    bannerWait = Delay(*this, seconds).Do(std::move(action)).Execute();
}

void BattleScreen::StopAnimations() {
    if (bannerWait) bannerWait->Stop();
    // The stopped wait would have hidden this banner, so it is done here.
    startFlash->SetActive(false);
}

void BattleScreen::OnDestroyed() {
    IBattleView::OnDestroyed();
    UnuseResourcesClear::Clear(false);
}
