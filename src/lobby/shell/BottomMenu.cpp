/*
 * Keeps the tabs and the page view in step. A tap and a page turn both end in OnTab_Click, which
 * dresses the tabs, turns the page and runs the work of entering or leaving the collection.
 */
#include "lobby/shell/BottomMenu.h"

#include <utility>

#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/PageView.h"

void BottomMenu::OnTab_Click(int idx) {
    if (idx == selectedIdx) return;
    if (selectedIdx >= 0) DressTab(selectedIdx, normalSize, sptNormal);
    // Set before PageTo, so that a report of the same page through OnPageChanged stops at the
    // check above.
    selectedIdx = idx;
    DressTab(idx, selectedSize, sptSelected);
    pageView->PageTo(idx);

    if (idx == kBattlePage) MainDialog_View2::Instance->MoveToMiddle();
    idx == kCollectionPage ? EnterCollection() : LeaveCollection();
}

void BottomMenu::ClearNewLabel() {
    // The exchange lowers the flag as it reads it, so one visit to the collection sends the event
    // once at most.
    if (std::exchange(isClearNew, false)) EventManager::InvokeEvent(EventID::NEW_STATUS_CHANGE);
}

void BottomMenu::OnStarted() {
    sptNormal = TPAtlasManager::GetSprite("MainUIAtlas", "btn14");
    sptSelected = TPAtlasManager::GetSprite("MainUIAtlas", "btn13");
    for (Button* tab : tbs) {
        // The tab's place among its siblings is its page number, and DressTab uses it to index
        // tbs, so both orders must match the pages.
        const auto select = [this, idx = tab->node.SiblingIndex()] {
            if (idx != kCollectionPage) EventManager::InvokeEvent(EventID::ARRAY_STATUS_CHANGE);
            OnTab_Click(idx);
        };
        ButtonExtension::AddClick(*tab, {this, select});
    }
    pageView->OnPageChanged = {this, &BottomMenu::OnPageChanged};
    pageView->PageTo(defaultIdx);
}

void BottomMenu::DressTab(int idx, Vec2 size, Sprite sprite) {
    Image& face = *tbs.at(idx)->image;
    face.sprite = sprite;
    // Stops a resize still under way, so quick taps don't leave two of them pulling at one tab.
    Tweens::Kill(face.node);
    Tweens::Resize(face.node, size, fadeTime);
}

void BottomMenu::EnterCollection() {
    isClearNew = true;
    PlayerData::userInfo().newNum = 0;
    EventManager::InvokeEvent(EventID::ARRAY_STATUS_CHANGE);
    MainDialog_View1::Instance->RefreshNewStatus();
}

void BottomMenu::LeaveCollection() {
    ClearNewLabel();
    MainDialog_View1::Instance->ResetContent();
    MainDialog_View1::Instance->HideTip();
}
