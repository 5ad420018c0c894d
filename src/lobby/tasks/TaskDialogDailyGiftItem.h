/*
 * Declares the card for one login gift, which SetGifg must fill before a tap can be handled.
 */
#pragma once

#include "app/config/beans/GiftBean.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// One of the day's login gifts. It flashes until it is tapped.
class TaskDialogDailyGiftItem : public Component {
public:
    Ref<Button> button;
    Ref<Image> giftImg, flashMaskImg;
    Ref<Text> countText;
    Ref<Node> claimedMask;

    void SetGifg(const GiftBean& gift, int slot);
    bool IsClaimed() const { return ClaimedFlag(); }

    void OnClick();
    void ClaimReward();
    void OnRewardClaim();
    void ShowFlashMaskImg();
    void HideFlashMaskImg();

    void OnStarted() override;

private:
    // Refers to the flag inside the player's record, so writing to it claims the gift, even
    // through a const item.
    bool& ClaimedFlag() const;

    GiftBean giftBean;
    int index = 0;
};
