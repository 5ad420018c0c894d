/*
 * Drives one gift card of the pass. SetNode binds it to a gift and an index, SetNodeState draws it
 * from the state stored in the player's record, and OnClick claims, previews or opens the gift. A
 * claim of currency or a die first adds the gift to the player, then OnGetReward stores the
 * claimed state, saves, and redraws after a short delay. Until that redraw nodeState still says
 * claimable, and isClaimReward is what stops a second tap. Claimable nodes also keep themselves
 * listed in Global::availableNodes.
 */
#include "lobby/pass/PassRewardNode.h"

#include <utility>

#include "app/config/Global.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/resources/UtilHelper.h"
#include "app/util/Utils.h"
#include "engine/core/Console.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/gifts/ClaimLook.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/pass/RewardRise.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/UserProgressTools.h"

namespace {

constexpr int kDiePreviewLayer = 1, kDieRewardLayer = 2;

Sprite PassSprite(std::string_view name) {
    return TPAtlasManager::GetSprite("MainUIAtlas", name);
}

}  // namespace

// The gift is kept by pointer, so the bean must outlive the node. The fields are set before
// ShowGift and SetNodeState, which read them, and SetNodeState needs them again whenever the
// trophy event calls it.
void PassRewardNode::SetNode(int index, const GiftBean& gift, bool isNormalRow, const PassRewardBean* passRewardBean) {
    idx = index;
    giftBean = &gift;
    isNormal = isNormalRow;
    if (passRewardBean) txtGrail->SetText(std::to_string(passRewardBean->Grail));
    grailTag->SetActive(passRewardBean);
    imgDivide->node.SetActive(passRewardBean);
    ShowGift();
    SetNodeState();
}

// A restored cloud save can take a node back to any state, so each state sets all of the look.
void PassRewardNode::SetNodeState() {
    nodeState = StoredState();
    // The stored state has just been read again, so from here OnClick can go by nodeState alone.
    isClaimReward = false;
    imgButton->sprite = PassSprite(IsRewardAvailable() ? "btn12" : "btn11");
    imgDivide->sprite = PassSprite(nodeState == PassNodeState::Locked ? "elm72" : "elm71");
    ShowClaimed(nodeState == PassNodeState::Claimed);
    if (nodeState != PassNodeState::Claimed) SetRiseEffect(*giftBean);
    IsRewardAvailable() ? ShowMaskImg() : HideMaskImg();
    RefreshAvailableNodes();
}

// A chest opens its dialog whatever state it is in, and the dialog is handed the node. When the
// gift cannot be claimed yet, currency answers with a toast and a die with its preview.
void PassRewardNode::OnClick() {
    if (nodeState == PassNodeState::Claimed || isClaimReward) return;
    switch (giftBean->GiftType) {
        case GiftEnum::Coin:
        case GiftEnum::Diamond:
            if (IsRewardAvailable()) return ClaimCurrency();
            ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::PassGiftLocked));
            return;
        case GiftEnum::Dice:
            if (IsRewardAvailable()) return ClaimDice();
            return Gifts::Preview(*giftBean, kDiePreviewLayer);
        case GiftEnum::Box:
            if (auto* chest = DialogManager::Open<TreasureBoxDialog>()) chest->ShowPassRewardNodeData(*this);
            return;
        default:
            Console::Error(fmt::format("[PassRewardNode] 未处理的Gift类型{0}", static_cast<int>(giftBean->GiftType)));
    }
}

// The caller must have added the gift already, because SaveAll writes the gift and the claimed
// state together. If the gift came later, a crash in between could leave a claimed node without
// it.
void PassRewardNode::OnGetReward() {
    isClaimReward = true;
    StoredState() = PassNodeState::Claimed;
    PlayerData::SaveAll();
    AnalyticsUtil::LogForPlayer("Battlepass_RewardClaim",
                                {{"passreward_id", idx}, {"passreward_type", isNormal ? 0 : 1}});
    UserProgressTools::SaveProgress(false);
    Delay(*this, duration).Do({this, &PassRewardNode::SetNodeState}).Execute();
}

// A flag that is still set means that the delayed SetNodeState of OnGetReward has not run, since
// that call clears it.
void PassRewardNode::OnActivated() {
    // A battle hid the lobby before the claimed node could turn grey.
    if (isClaimReward) Delay(*this, 0).Do({this, &PassRewardNode::SetNodeState}).Execute();
}

void PassRewardNode::OnStarted() {
    ButtonExtension::AddClick(*btn, {this, &PassRewardNode::OnClick});
    EventManager::AddEvent(EventID::GRAIL_PASSREWARD_CHANGED, this, &PassRewardNode::SetNodeState);
}

// The event and the shared list both refer to this node, so both must let go of it here.
void PassRewardNode::OnDestroyed() {
    EventManager::RemoveEvent(EventID::GRAIL_PASSREWARD_CHANGED, this, &PassRewardNode::SetNodeState);
    std::erase(Global::availableNodes, this);
}

// Returns a reference into the player's record, so that OnGetReward can write through it. The
// index must exist in the row's list, as at() checks it.
PassNodeState& PassRewardNode::StoredState() const {
    UserInfo& user = PlayerData::userInfo();
    return (isNormal ? user.NormalPass : user.VipPass).at(idx);
}

bool PassRewardNode::IsCurrency() const {
    return giftBean->GiftType == GiftEnum::Coin || giftBean->GiftType == GiftEnum::Diamond;
}

void PassRewardNode::ShowGift() {
    const GiftEnum type = giftBean->GiftType;
    const bool isDice = type == GiftEnum::Dice;
    img->node.SetActive(IsCurrency());
    txtNum->node.SetActive(IsCurrency());
    imgPotion->node.SetActive(isDice);
    potionNameTxt->node.SetActive(isDice);
    // Whatever is neither currency nor a die uses this picture, so exactly one of the three groups
    // is visible.
    boxImg->node.SetActive(!IsCurrency() && !isDice);

    if (IsCurrency()) {
        img->sprite = Gifts::PictureOf(*giftBean);
        txtNum->SetText(Utils::StrOfCount(giftBean->Num));
    } else if (isDice) {
        imgPotion->sprite = Gifts::PictureOf(*giftBean);
        potionNameTxt->SetText(MultiLanguageUtil::Get(giftBean->Name));
    } else {
        boxImg->sprite = type == GiftEnum::Box ? Gifts::PictureOf(*giftBean) : PassSprite("elm28");
    }
}

void PassRewardNode::ShowClaimed(bool isClaimed) {
    using ImageExtension::ImageState;
    imgGot->node.SetActive(isClaimed);
    UtilHelper::UIGrayAndRayCast(*variable, isClaimed ? ImageState::HALF_GRAY : ImageState::NORMAL);
    // The rarity colour is set after the greying call and skipped for a claimed die, so that it
    // does not paint over the grey.
    if (!isClaimed && giftBean->GiftType == GiftEnum::Dice) {
        potionNameTxt->color = Utils::GetRareTextColor(Utils::GetRareEnum(Gifts::KindOf(*giftBean)));
    }
}

// Lists a claimable node once, however often SetNodeState runs. The page is moved only when a node
// really leaves the list, so redrawing a locked node does not scroll it.
void PassRewardNode::RefreshAvailableNodes() {
    auto& available = Global::availableNodes;
    if (IsRewardAvailable()) {
        if (std::ranges::count(available, this, &Ref<PassRewardNode>::Get) == 0) available.emplace_back(this);
    } else if (std::erase(available, this) > 0) {
        MainDialog_View2::Instance->MoveToMiddle();
    }
}

void PassRewardNode::ShowMaskImg() {
    ClaimLook::StartFlash(*maskImg, *boxBody, {.alpha = 0.8f, .scale = 1.05f});
}

void PassRewardNode::HideMaskImg() {
    ClaimLook::StopFlash(*maskImg, *boxBody);
}

// Prepares the rising amount, still switched off, while the gift is unclaimed. The gift type's
// number is passed on as the reward type, so Coin and Diamond must match RewardRise::kGold and
// kDiamonds.
void PassRewardNode::SetRiseEffect(const GiftBean& gift) {
    if (!IsCurrency()) return;
    // One that has been shown goes back to its pool by itself.
    if (!rewardRise || rewardRise->node.IsActiveSelf()) rewardRise = RewardRise::Take(RewardRise::kPassPool);
    rewardRise->node.SetParent(node);
    rewardRise->node.SetScale(1).SetLocalPosition({});
    rewardRise->SetData(static_cast<int>(gift.GiftType), gift.Num);
}

void PassRewardNode::ShowGotAnimation() {
    Tweens::PunchScale(*variable, {0.2f, 0.2f}, duration, 1, 1);
}

// A claimable currency node has been through SetRiseEffect, so its figure is ready and needs only
// to be switched on.
void PassRewardNode::ClaimCurrency() {
    ShowGotAnimation();
    rewardRise->node.SetActive(true);
    if (giftBean->GiftType == GiftEnum::Coin) {
        PlayerData::userInfo().AddGold(giftBean->Num, CoinChangeReasonEnum::PassReward);
    } else {
        PlayerData::userInfo().AddDiamond(giftBean->Num, DiamondChangeReasonEnum::PassReward);
    }
    OnGetReward();
}

void PassRewardNode::ClaimDice() {
    ShowGotAnimation();
    const DiceEnum kind = Gifts::KindOf(*giftBean);
    // A die gift adds one die; Num is not read here.
    PlayerData::diceBagInfo().AddDice(kind, 1);
    DialogManager::Open<RewardDiceDialog>(kDieRewardLayer)->RewardSingleDice(kind);
    OnGetReward();
}
