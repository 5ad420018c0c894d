#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/pools/Lease.h"
#include "lobby/boxes/SlotsModule.h"
#include "lobby/dialogs/BaseDialog.h"

class Animator;
class Button;
class DiceDisplayGo;
class Text;
struct GiftBean;

// The opening of a chest. The contents are the player's before it shows; the chest rattles until it is
// tapped, gives up its dice one tap at a time, and ends on a summary.
class RewardDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "RewardDialog";
    static constexpr int kLayer = 3;
    // From the tap on the chest until the first die comes out.
    static constexpr float kBurstSeconds = 0.9f;
    // The summary's rows.
    static constexpr int kColumns = 4;
    static constexpr float HEIGHT = 300;

    // Where one die is revealed.
    struct RevealView {
        Ref<Node> itemRoot;
        Ref<Button> btnShowAll, btnNextSingle;
        Ref<Text> txtNum, txtRare, txtName;
        Lease<DiceDisplayGo> singleDisPlayGo;
    };

    Ref<Animator> boxAni;
    Ref<Node> boxRoot;
    Ref<Image> imgBox;
    Ref<Button> btnBox, btnOK;
    Ref<Text> txtTitle, txtBoxName;
    RevealView single, legend;
    // The summary's slots: the gold, then one for each kind.
    Ref<Node> allContent;
    std::vector<Ref<Node>> items;

    RewardData rewardData;

    // Roll a chest's contents, and hand them over. The caller saves.
    static RewardData CalcRewardData(const TreasureBoxBean& tbBean);
    static void Harvest(const RewardData& contents);

    void ShowTreasureBoxReward(const RewardData& contents, const GiftBean& giftBean);
    void MoveToNext();
    void ShowAllItems();
    // For the animation, at the moment when the lid flies up.
    void OpenLid();

    void OnCreated() override;
    void OnDeactivated() override;

private:
    void OnBoxTap();
    void Reveal(RevealView& view, std::string_view firstState, std::string_view laterState);
    void ShowSingleItem();
    void ShowLegendSingleItem();
    void FillSlot(Node& slot, DiceEnum kind, int chips);
    int KindCount() const { return static_cast<int>(rewardData.rewardDic.size()); }

    std::string chestIcon;
    std::vector<Lease<DiceDisplayGo>> diceDisplayGos;
    int shownIdx = 0;
    bool clickFlag = false;
};
