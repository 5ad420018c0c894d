/*
 * Dresses the dialog for a promotion or a demotion and saves progress when it starts. Init
 * compares the two levels, and only a higher new level counts as a promotion; the badge shows the
 * new one.
 */
#include "lobby/shell/PlayerLvChangeDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "engine/draw/Text.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/UIPlayerLvView.h"
#include "services/server/UserProgressTools.h"

void PlayerLvChangeDialog::Init(int oldLv, int lv) {
    const bool isUp = lv > oldLv;
    titleTxt->SetText(MultiLanguageUtil::Get(isUp ? TextId::PlayerLevelUp : TextId::PlayerLevelDown));
    playerLvView->SetPlayerLv(lv);
    upLook->SetActive(isUp);
    downLook->SetActive(!isUp);
}

void PlayerLvChangeDialog::OnStarted() {
    UserProgressTools::SaveProgress(false);
    ButtonExtension::AddClick(*okBtn, {this, &Dialog::Close});
}
