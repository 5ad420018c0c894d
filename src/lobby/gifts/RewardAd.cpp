/*
 * Asks first whether a reward ad can be shown: only then does the notifier go to the ad manager,
 * and otherwise it is left uncalled.
 */
#include "lobby/gifts/RewardAd.h"

#include <utility>

#include "app/language/MultiLanguageUtil.h"
#include "lobby/dialogs/ToastDialog.h"

void ShowRewardAd(std::shared_ptr<RewardADNotify> notify, ADAnalyticsID id) {
    if (ADManager::IsCanShowAD(AdType::Reward)) {
        ADManager::ShowAD(AdType::Reward, std::move(notify), id);
    } else {
        ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::NoAdReady));
    }
}
