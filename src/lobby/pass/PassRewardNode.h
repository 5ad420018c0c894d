#pragma once

#include "app/config/beans/GiftBean.h"
#include "app/enums/DiceEnum.h"
#include "app/records/UserInfo.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/pools/Lease.h"

class Button;
class Image;
class RewardRise;
class Text;

// One gift on the pass track. It unlocks when the player's highest trophy count reaches it, and then pulses until it is
// claimed: gold, diamonds and dice with a tap, a chest by opening it.
class PassRewardNode : public Component {
public:
    // From a claim until the node turns grey.
    static constexpr float duration = 0.5f;

    // The gift: gold or diamonds, a chest, or a die.
    Ref<Image> img, boxImg, imgPotion;
    Ref<Text> txtNum, potionNameTxt;
    // Only the normal row shows the trophies needed, and the post that crosses the bar.
    Ref<Node> grailTag;
    Ref<Text> txtGrail;
    Ref<Image> imgDivide;
    Ref<Image> imgGot, imgButton, maskImg;
    // The part that a claim punches and greys, and the part that pulses.
    Ref<Node> variable, boxBody;
    Ref<Button> btn;

    PassNodeState nodeState = PassNodeState::Locked;
    const GiftBean* giftBean = nullptr;
    bool isNormal = true;
    int idx = 0;

    // `passRewardBean` is null in the VIP row.
    void SetNode(int index, const GiftBean& gift, bool isNormalRow, const PassRewardBean* passRewardBean);
    void SetNodeState();
    bool IsRewardAvailable() const { return nodeState == PassNodeState::Claimable; }
    void OnClick();
    // Marks the node as claimed, and saves that together with the gift.
    void OnGetReward();

    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    PassNodeState& StoredState() const;
    bool IsCurrency() const;
    void ShowGift();
    void ShowClaimed(bool isClaimed);
    void RefreshAvailableNodes();
    void ShowMaskImg();
    void HideMaskImg();
    void SetRiseEffect(const GiftBean& gift);
    void ShowGotAnimation();
    void ClaimCurrency();
    void ClaimDice();

    Lease<RewardRise> rewardRise;
    bool isClaimReward = false;
};
