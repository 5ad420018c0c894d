/*
 * Picks a price's icon and compares it with the player's balance; whatever is not Coin, even Free,
 * counts as diamonds.
 */
#include "lobby/boxes/Price.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "lobby/dialogs/ToastDialog.h"

Sprite Price::CurrencyIcon() const {
    return TPAtlasManager::GetSprite("MainUIAtlas", IsInGold() ? "elm27" : "elm28");
}

bool Price::CheckAffordable() const {
    const UserInfo& user = PlayerData::userInfo();
    // A balance equal to the price is enough, and nothing is spent here.
    if ((IsInGold() ? user.Gold : user.Diamond) >= price) return true;
    ToastDialog::ShowToast(MultiLanguageUtil::Get(IsInGold() ? TextId::NotEnoughGold : TextId::NotEnoughDiamonds));
    return false;
}
