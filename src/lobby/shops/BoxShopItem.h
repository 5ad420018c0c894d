#pragma once

#include "app/config/beans/GiftBean.h"
#include "engine/scene/Component.h"
#include "lobby/shops/IAPBeans.h"

class Button;
class Image;
class Text;

// A chest with its price in diamonds. It is paid for and opened in the chest's own dialog.
class BoxShopItem : public Component {
public:
    Ref<Button> btnBuy;
    Ref<Text> txtPrice, txtName;
    Ref<Image> imgBox;

    void SetData(const InnerShopBean& bean);
    void Buy();

    void OnStarted() override;

private:
    InnerShopBean innerBean;
    GiftBean giftBean;
};
