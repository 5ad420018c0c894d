/*
 * Dresses the warning for one end of the lanes when it starts; when it goes, takes the highlight
 * off the field and adds one to that end's counter. ShowDanger has to set the end before OnStarted
 * reads it, and the same flag later picks the counter.
 */
#include "lobby/guide/DangerGuideDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/panels/FighterMView.h"
#include "engine/draw/Text.h"
#include "lobby/widgets/ButtonExtension.h"

DangerGuideDialog& DangerGuideDialog::ShowDanger(bool isUpperEnd) {
    isUp = isUpperEnd;
    return *this;
}

void DangerGuideDialog::OnStarted() {
    if (BattleFieldDialog* screen = BattleFieldDialog::instance) {
        screen->Desk().HideBuyGuideHand();
        screen->HighLightEnd();
    }
    for (Button* button : {upCloseBtn, downCloseBtn}) ButtonExtension::AddClick(*button, {this, &Dialog::Close});
    // For the upper end, the lower cover and the upper note show, and the next loop hides their
    // opposites.
    for (Node* part : {downCoverGo, upNoteGo}) part->SetActive(isUp);
    for (Node* part : {upCoverGo, downNoteGo}) part->SetActive(!isUp);
    for (Text* note : {upNoteText, downNoteText}) {
        note->SetText(MultiLanguageUtil::Get(isUp ? TextId::RivalKeepReached : TextId::OwnKeepReached));
    }
}

void DangerGuideDialog::OnDeactivated() {
    BaseDialog::OnDeactivated();
    // The battle screen may have gone before the warning does.
    if (BattleFieldDialog::instance) BattleFieldDialog::instance->HideEnd();
    CounterInfo& counters = PlayerData::counterInfo();
    ++(isUp ? counters.UpDangerGuideTimes : counters.DownDangerGuideTimes);
}
