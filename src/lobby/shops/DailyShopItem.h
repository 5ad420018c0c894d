#pragma once

#include <memory>

#include "app/shop/DailyShopCell.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

// The card of one daily offer. Gold and diamonds are taken at a tap; chips and chests are paid for in a dialog.
class DailyShopItem : public Component {
public:
    Ref<Button> button;
    Ref<Image> bgImg, giftImg, priceImg;
    Ref<Text> nameText, numText, priceText;
    Ref<Node> soldMark;

    void SetData(std::shared_ptr<DailyShopCell> offer);
    void OnClick();
    // `offer` is the one that was tapped: a new day may have put another on the card since. The mark is saved by
    // whoever hands the goods over.
    void OnRewardClaim(DailyShopCell& offer);

    void OnStarted() override;

private:
    void ShowGoods();
    void ShowPrice();
    void ShowClaimed();

    std::shared_ptr<DailyShopCell> cell;
};
