#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "lobby/boxes/Price.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class Image;
class Text;

// Sells a daily offer's chips of one die.
class DiceBuyDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DiceBuyDialog";

    Ref<Button> closeBtn, buyBtn;
    Ref<Text> titleText, diceCountText, priceText;
    Ref<Image> diceBGImg, diceImg, priceImg;

    void SetData(DiceEnum kind, int count, Price cost, Action<> afterPurchase);
    void OnBuyClick();

    void OnStarted() override;

private:
    // Tells the player when they have too little.
    bool Pay() const;

    DiceEnum diceEnum{};
    int diceCount = 0;
    Price price;
    Action<> onBuy;
};
