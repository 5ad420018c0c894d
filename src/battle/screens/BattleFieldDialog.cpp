/*
 * Runs the screen of a two-sided round battle on top of RoundsScreen. Init must bind the battle
 * before the clock and the roulette are used, since both read it through the base class. OnStarted
 * logs the player's first start and listens for VIRUS_DEAD, which opens the guide, as the end of
 * the roulette also can; OnDestroyed takes the listener away. The exit question leads to
 * Surrender, which takes the player's remaining lives as ordinary damage.
 */
#include "battle/screens/BattleFieldDialog.h"

#include "app/records/PlayerData.h"
#include "app/util/Utils.h"
#include "battle/core/BattleModule.h"
#include "battle/guard/BattleSurrenderDialog.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/panels/FighterMView.h"
#include "framework/events/EventManager.h"
#include "framework/extensions/GameObjectExtension.h"
#include "lobby/dialogs/DialogManager.h"
#include "services/analytics/AnalyticsUtil.h"

void BattleFieldDialog::OnCreated() {
    RoundsScreen::OnCreated();
    instance = this;
}

void BattleFieldDialog::Init(PVPBattle& battle) {
    Bind(battle, *battle.upFighter, *battle.downFighter);
}

void BattleFieldDialog::OnStarted() {
    // std::exchange raises the flag and yields its old value, so the event is logged at the first
    // start alone.
    if (AnalyticsInfo& analytics = PlayerData::analyticsInfo(); !std::exchange(analytics.firstStartPVPA, true)) {
        analytics.Save();
        AnalyticsUtil::Log("FreshFunnel_FirstStartPVPA");
    }
    EventManager::AddEvent(EventID::VIRUS_DEAD, this, &BattleFieldDialog::ShowGuide);
    RoundsScreen::OnStarted();
}

void BattleFieldDialog::OnDestroyed() {
    EventManager::RemoveEvent(EventID::VIRUS_DEAD, this, &BattleFieldDialog::ShowGuide);
    RoundsScreen::OnDestroyed();
}

void BattleFieldDialog::ShowGuide() {
    OpenGuide(true);
}

void BattleFieldDialog::OnRouletteEnded() {
    if (Utils::GuideBattleAvailable()) ShowGuide();
    Desk().SetBuyGuideHandStatus();
}

void BattleFieldDialog::HighLightEnd() {
    constexpr int kOrderOverField = 14;
    for (Node* end : {upEndImg, downEndImg}) GameObjectExtension::ChangeCanvasSorting(end, "Dialog", kOrderOverField);
}

void BattleFieldDialog::HideEnd() {
    for (Node* end : {upEndImg, downEndImg}) GameObjectExtension::ChangeCanvasUnsorting(end);
}

void BattleFieldDialog::OfferExit() {
    auto* question = DialogManager::Open<BattleSurrenderDialog>(kQuestionLayer);
    if (question) question->okAction = {this, &BattleFieldDialog::Surrender};
}

// The duel has gone on behind the question, and may be at the next roulette by now.
void BattleFieldDialog::Surrender() {
    auto* battle = BattleModule::Current<PVPBattle>();
    if (!battle || !battle->Data().IsUnderWay() || battle->Data().state == PVPBattleState::PREPARE) return;
    const int lives = battle->downFighter->Data().HP;
    if (lives <= 0) return;
    // Set before Hurt, so that whatever reacts to the loss can already see it. Hurt gets the exact
    // remainder: 2 with 2 lives left.
    battle->isSurrender = true;
    battle->downFighter->Hurt(lives);
}
