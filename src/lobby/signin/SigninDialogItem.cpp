/*
 * Shows one day's gift and lets the player claim it. Init picks the gift and sets the look for the
 * day's state. A tap on the current day goes to Gifts::Grant, which is given OnRewardClaim as its
 * callback; that runs Init again as Collected and moves the player's counters on. A tap on the
 * gift of a locked day only previews it.
 */
#include "lobby/signin/SigninDialogItem.h"

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/LoginRewardBean.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "kit/Theme.h"
#include "lobby/gifts/ClaimLook.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

void SigninDialogItem::OnStarted() {
    ButtonExtension::AddClick(*collectBtn, {this, &SigninDialogItem::OnClaimClick});
    ButtonExtension::AddClick(*boxBtn, {this, &SigninDialogItem::OnBoxClick});
    ButtonExtension::AddClick(*diceBtn, {this, &SigninDialogItem::OnDiceClick});
}

void SigninDialogItem::Init(int number, State newState) {
    day = number;
    state = newState;
    // Days count from 1 but the table from 0, so day 1 reads entry 0. The number must lie between
    // 1 and the count of configured days.
    giftBean = Gifts::WithId(ConfigHelper::GetConfig<LoginRewardBean>()[day - 1].GiftID);
    dayTxt2->SetText(std::to_string(day));
    ShowGift();

    const bool isCurrent = state == State::Current;
    contentImg->sprite = TPAtlasManager::GetSprite("MainUIAtlas", isCurrent ? "frm116" : "frm115");
    collectBtn->node.SetActive(isCurrent);
    lockedImg->node.SetActive(state == State::Locked);
    collectedImg->node.SetActive(state == State::Collected);
    if (isCurrent) {
        dayTxt1->color = dayTxt2->color = kit::kGold;
        // Returns here so that the flash just started is not stopped below.
        return ShowMaskImg();
    }
    // Matters on the second Init after a claim, when the row has been flashing until now.
    HideMaskImg();
    if (state == State::Collected) ClaimLook::SetGrey(contentImg->node, true);
}

// Gold and diamonds share diamondImg and show an amount with its unit. Any other type shows the
// gift's own picture and name, and only a die's name takes the colour of its rarity.
void SigninDialogItem::ShowGift() {
    const GiftEnum type = giftBean.GiftType;
    boxBtn->node.SetActive(type == GiftEnum::Box);
    diceBtn->node.SetActive(type == GiftEnum::Dice);
    diamondImg->node.SetActive(type == GiftEnum::Coin || type == GiftEnum::Diamond);
    if (type == GiftEnum::Coin) return ShowAmount("coin02", ToInt(TextId::Gold));
    if (type == GiftEnum::Diamond) return ShowAmount("diamond04", ToInt(TextId::Diamonds));

    (type == GiftEnum::Box ? boxBtn : diceBtn)->image->sprite = Gifts::PictureOf(giftBean);
    nameText->SetText(MultiLanguageUtil::Get(giftBean.Name));
    if (type == GiftEnum::Dice) nameText->color = Utils::GetRareTextColor(Utils::GetRareEnum(Gifts::KindOf(giftBean)));
}

void SigninDialogItem::ShowAmount(const char* picture, int unitTextId) {
    diamondImg->sprite = TPAtlasManager::GetSprite("MainUIAtlas", picture);
    nameText->SetText(fmt::format("{} {}", giftBean.Num, MultiLanguageUtil::Get(unitTextId)));
}

void SigninDialogItem::ShowMaskImg() {
    ClaimLook::StartFlash(*maskImg, contentImg->node, {.alpha = 0.8f, .scale = 1.05f});
}

void SigninDialogItem::HideMaskImg() {
    ClaimLook::StopFlash(*maskImg, contentImg->node);
}

void SigninDialogItem::OnClaimClick() {
    // A claimed row is no longer Current, so another tap on it grants nothing.
    if (state != State::Current) return;
    Gifts::Grant({&giftBean, 1}, Gifts::kSignin, diamondImg->node, {this, &SigninDialogItem::OnRewardClaim});
}

// Boxes and dice can be tapped in every state. On a Collected day the call falls through to
// OnClaimClick, which ignores it.
void SigninDialogItem::ClaimOrPreview() {
    constexpr int kSigninLayer = 2;
    if (state == State::Locked) return Gifts::Preview(giftBean, kSigninLayer);
    OnClaimClick();
}

void SigninDialogItem::OnRewardClaim() {
    Init(day, State::Collected);
    CounterInfo& counters = PlayerData::counterInfo();
    // The count becomes this row's number: after day 6 it is 6, so StateOfDay makes day 7 the next
    // one, but Locked while todaySignined holds.
    counters.signinDays = static_cast<uint8_t>(day);
    counters.todaySignined = true;
    AnalyticsUtil::LogForPlayer("Signin_Reward", {{"day", day}});
}
