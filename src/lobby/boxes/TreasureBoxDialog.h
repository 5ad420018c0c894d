#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/config/beans/GiftBean.h"
#include "app/config/beans/TreasureBoxBean.h"
#include "app/enums/TreasureBoxEnum.h"
#include "framework/pools/Lease.h"
#include "lobby/boxes/Price.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class DiceDisplayGo;
class PassRewardNode;
class Text;

// Shows a chest with what it may hold and what it costs. OK takes the price, grants the contents and saves every
// record; the reward dialog then shows what was inside.
class TreasureBoxDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "TreasureBoxDialog";
    // The gold, then the rarities.
    static constexpr int kSlotCount = 1 + kRarityCount;
    // A chest in any other state is only shown.
    static constexpr int kLocked = 0, kOpenable = 1;

    // The chest shop, and the daily shop.
    enum class BoxBuyFrom { MedicineChest, DailyDeals };

    Ref<Text> titleText, priceText, tipPanelTitleText;
    Ref<Button> closeBtn, okBtn, tipMask;
    Ref<Image> priceImg, imgBox;
    // A slot's node is named after its index.
    std::array<Ref<Node>, kSlotCount> items;
    std::array<Ref<Button>, kSlotCount> btnTips;
    std::array<Ref<Text>, kSlotCount> txtNums;
    // The list of the kinds that a slot can give.
    Ref<Node> tipPanel, diceContent;
    // The price on the OK button; and what is said instead while box pieces are lacking.
    Ref<Node> bottomGo, piecesNoEnoughNote, toCoModeGo;
    // The wallet, for a chest that has a price.
    Ref<Node> balance;

    // What a chest of that number holds at the player's level.
    static const TreasureBoxBean& RowForPlayer(int boxNumber);

    void ShowBoxData(const GiftBean& chest, Price cost = Price::Default);
    void ShowBoxData(const GiftBean& chest, const TreasureBoxBean& treasureBoxBean, Price cost);
    void ShowPassRewardNodeData(PassRewardNode& stop);
    void ShowPiecesBoxData();

    void SetBoxState(int state);
    // Adds a callback for when the chest has been paid for. What it changes is saved together with the contents.
    void SetOnBoxOpen(Action<> callback) { onBoxOpen.Add(std::move(callback)); }
    void SetBoxBuyFrom(BoxBuyFrom buyFrom) { boxBuyFrom = buyFrom; }
    void HideCloseBtn();

    void OnOKClick();
    void BtnTip_OnClick(Button& button);
    void HideTipPanel();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void SetData();
    bool LacksPieces() const;
    bool Pay();
    void SpendPieces();
    void HandOver();
    void ReturnTipCards();
    void LayOutTipPanel();

    TreasureBoxEnum boxEnum{};
    GiftBean giftBean;
    TreasureBoxBean boxBean;
    Ref<PassRewardNode> passNode;
    int boxState = kOpenable;
    Price price;
    BoxBuyFrom boxBuyFrom = BoxBuyFrom::MedicineChest;
    ActionList<> onBoxOpen;
    std::vector<Lease<DiceDisplayGo>> displayGos;
};
