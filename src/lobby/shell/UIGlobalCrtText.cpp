/*
 * Writes the critical percentage into a text once at the start and again on each
 * GLOBAL_CRT_CHANGED, reading it afresh from the dice bag each time. The listener is removed when
 * the component is destroyed.
 */
#include "lobby/shell/UIGlobalCrtText.h"

#include <cmath>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"

void UIGlobalCrtText::OnStarted() {
    Refresh();
    EventManager::AddEvent(EventID::GLOBAL_CRT_CHANGED, this, &UIGlobalCrtText::Refresh);
}

void UIGlobalCrtText::OnDestroyed() {
    EventManager::RemoveEvent(EventID::GLOBAL_CRT_CHANGED, this, &UIGlobalCrtText::Refresh);
}

void UIGlobalCrtText::Refresh() {
    const int percent = PlayerData::diceBagInfo().CrtPercent();
    globalCrtText->SetText(MultiLanguageUtil::Format(TextId::GlobalCritical, percent));
}
