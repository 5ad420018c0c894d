/*
 * Shows gold and diamonds as plain numbers, once at start and again on their change events. The
 * handlers reread PlayerData instead of adding up differences, so a repeated event writes the same
 * text. Both subscriptions are given back when the panel is destroyed.
 */
#include "lobby/shell/UserBalancePanel.h"

#include "app/records/PlayerData.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"

void UserBalancePanel::RefreshGoldInfo() {
    goldTxt->SetText(std::to_string(PlayerData::userInfo().Gold));
}

void UserBalancePanel::RefreshDiamondInfo() {
    diamondTxt->SetText(std::to_string(PlayerData::userInfo().Diamond));
}

void UserBalancePanel::OnStarted() {
    RefreshGoldInfo();
    RefreshDiamondInfo();
    EventManager::AddEvent(EventID::GOLD_CHANGED, this, &UserBalancePanel::RefreshGoldInfo);
    EventManager::AddEvent(EventID::DIAMOND_CHANGED, this, &UserBalancePanel::RefreshDiamondInfo);
}

void UserBalancePanel::OnDestroyed() {
    EventManager::RemoveEvent(EventID::GOLD_CHANGED, this, &UserBalancePanel::RefreshGoldInfo);
    EventManager::RemoveEvent(EventID::DIAMOND_CHANGED, this, &UserBalancePanel::RefreshDiamondInfo);
}
