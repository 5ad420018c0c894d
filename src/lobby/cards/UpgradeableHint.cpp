/*
 * Redraws a badge from the player's counts at each ARRAY_STATUS_CHANGE, from creation until
 * destruction.
 */
#include "lobby/cards/UpgradeableHint.h"

#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"

void UpgradeableHint::OnCreated() {
    EventManager::AddEvent(EventID::ARRAY_STATUS_CHANGE, this, &UpgradeableHint::SwitchShowStatus);
}

void UpgradeableHint::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ARRAY_STATUS_CHANGE, this, &UpgradeableHint::SwitchShowStatus);
}

void UpgradeableHint::SwitchShowStatus() {
    const UserInfo& user = PlayerData::userInfo();
    // New dice go first: 2 new and 5 upgradeable show 2, while 0 and 5 show 5. With both at 0 the
    // badge is hidden.
    const bool hasNew = user.newNum > 0;
    const int count = hasNew ? user.newNum : user.upgradeableNum;
    imgHint->node.SetActive(count > 0);
    imgHint->sprite = TPAtlasManager::GetSprite("MainUIAtlas", hasNew ? "elm24" : "elm40");
    txtNum->SetText(std::to_string(count));
}
