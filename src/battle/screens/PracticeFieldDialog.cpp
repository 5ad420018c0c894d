/*
 * Runs the practice screen from the count of practices at the start to the report at the end.
 * OnCreated notes the time, OnStarted counts the practice, and the exit question leads to
 * ReportAndExit, which logs the length, the count and the deck and then leaves through ExitBattle.
 */
#include "battle/screens/PracticeFieldDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/rounds/PracticeBattle.h"
#include "engine/core/Math.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/results/ReturnToLobby.h"
#include "services/analytics/AnalyticsUtil.h"

void PracticeFieldDialog::OnCreated() {
    RoundsScreen::OnCreated();
    instance = this;
    startTime = Time::Wall();
}

void PracticeFieldDialog::Init(PracticeBattle& battle) {
    Bind(battle, *battle.upFighter, *battle.downFighter);
}

void PracticeFieldDialog::OnStarted() {
    int& practices = PlayerData::battleInfo().numPractice;
    // Raised before the base call, which saves the progress.
    practices = AddSaturated(practices, 1);
    RoundsScreen::OnStarted();
}

std::string PracticeFieldDialog::GetPlayerDices() const {
    std::string kinds;
    for (const BottomDiceData& entry : Battle().Data().downFighter.Items()) {
        kinds += fmt::format("{},", ToInt(entry.type));
    }
    // Doubled braces are fmt's escape for a single one. Kinds 3 and 5 give "{ 3,5, }", with the
    // last comma kept.
    return fmt::format("{{ {} }}", kinds);
}

void PracticeFieldDialog::OfferExit() {
    auto* box = DialogManager::Open<MessageBoxDialog>(kQuestionLayer);
    if (!box) return;
    box->ShowMessage(MultiLanguageUtil::Get(TextId::LeavePracticeBody), MessageBoxDialog::BtnType::OKCANCEL)
        .SetTitle(MultiLanguageUtil::Get(TextId::LeavePracticeTitle))
        .SetOkCallBack({this, &PracticeFieldDialog::ReportAndExit});
}

void PracticeFieldDialog::ReportAndExit() {
    const std::chrono::duration<double> played = Time::Wall() - startTime;
    AnalyticsUtil::LogForPlayer("Battle_TrainAResult", {{"battle_time", played.count()},
                                                        {"battle_num", PlayerData::battleInfo().numPractice},
                                                        {"player_dices", GetPlayerDices()}});
    // Comes last, since the report reads the deck from the battle that this stops.
    ExitBattle();
}

void PracticeFieldDialog::ExitBattle() {
    ReturnToLobby();
    Battle().stateManager.ChangeState(PracticeBattleState::SETTLEMENT);
    BattleModule::StopBattle();
}
