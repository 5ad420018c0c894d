#pragma once

#include "engine/scene/Component.h"
#include "framework/pools/Lease.h"
#include "lobby/pass/RewardRise.h"
#include "lobby/shops/IAPBeans.h"

class Button;
class Image;
class Text;

// A heap of gold with its price in diamonds. It asks before it sells.
class CoinsShopItem : public Component {
public:
    Ref<Button> btnBuy;
    Ref<Text> txtPrice, num;
    Ref<Image> imgBox;

    // The heaps grow with `idx`, from 1.
    void SetData(int idx, const InnerShopBean& bean);
    // Has a hidden amount ready to rise at the next purchase.
    void SetRewardRise();
    void Buy();

    void OnStarted() override;

private:
    bool CheckAffordable() const;
    void Exchange();

    InnerShopBean innerBean;
    Lease<RewardRise> rewardRise;
};
