#pragma once

#include "app/config/beans/GiftBean.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// One day of the sign-in list, with its gift.
class SigninDialogItem : public Component {
public:
    enum class State { Current, Locked, Collected };

    // The frame, which carries all the rest but the tick.
    Ref<Image> contentImg;
    // The word "Day", and its number.
    Ref<Text> dayTxt1, dayTxt2;
    Ref<Button> boxBtn, diceBtn, collectBtn;
    // The picture of gold as well.
    Ref<Image> diamondImg;
    Ref<Text> nameText;
    Ref<Image> collectedImg, lockedImg, maskImg;

    void Init(int number, State newState);
    void ShowMaskImg();
    void HideMaskImg();

    void OnClaimClick();
    void OnBoxClick() { ClaimOrPreview(); }
    void OnDiceClick() { ClaimOrPreview(); }
    void OnRewardClaim();

    void OnStarted() override;

private:
    void ShowGift();
    void ShowAmount(const char* picture, int unitTextId);
    void ClaimOrPreview();

    State state = State::Locked;
    // From 1.
    int day = 0;
    GiftBean giftBean;
};
