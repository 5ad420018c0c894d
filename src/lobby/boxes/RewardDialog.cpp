/*
 * Rolls a chest's contents, books them to the player and then plays the opening. The static
 * CalcRewardData and Harvest do the first two steps without a dialog; ShowTreasureBoxReward only
 * receives the result to show. The first tap on the chest leads to MoveToNext, which reveals one
 * kind at a time through Reveal and ends in ShowAllItems. shownIdx, the number of kinds revealed
 * so far, steers that path. The cards are borrowed from a pool and go back in OnDeactivated.
 */
#include "lobby/boxes/RewardDialog.h"

#include "app/config/beans/GiftBean.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/sound/SoundManager.h"
#include "app/util/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/cards/RarityLook.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

constexpr RarityLook::Sprites kSummaryFrames{"frm70", "frm71", "frm97", "frm98"};

Text& LabelIn(const Node& slot, std::string_view name) {
    return Ref(slot.Find(name))->Require<Text>();
}

}  // namespace

void RewardDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*single.btnShowAll, {this, &RewardDialog::ShowAllItems});
    // The legend view's btnShowAll moves on by one kind, while the single view's goes straight to
    // the summary.
    for (Button* next : {single.btnNextSingle, legend.btnNextSingle, legend.btnShowAll}) {
        ButtonExtension::AddClick(*next, {this, &RewardDialog::MoveToNext});
    }
    ButtonExtension::AddClick(*btnOK, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnBox, {this, &RewardDialog::OnBoxTap});
    btnOK->image->sprite = TPAtlasManager::GetSprite("MainUIAtlas", "btn17");
    boxAni->SetTrigger("BoxShake");
}

// The rarities share one RewardData and are rolled in the order of the enum. Later rolls can thus
// see the kinds already drawn, and that order is also the order of the reveal. The player's
// records are not touched.
RewardData RewardDialog::CalcRewardData(const TreasureBoxBean& tbBean) {
    RewardData contents{.goldNum = tbBean.GoldNum};
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        SlotsModule::RewardItem(rarity, tbBean.SlotOf(rarity), contents);
    }
    return contents;
}

void RewardDialog::Harvest(const RewardData& contents) {
    if (contents.goldNum > 0) PlayerData::userInfo().AddGold(contents.goldNum, CoinChangeReasonEnum::Reward);
    for (const auto& [kind, chips] : contents.rewardDic) PlayerData::diceBagInfo().AddDice(kind, chips, false);
}

void RewardDialog::ShowTreasureBoxReward(const RewardData& contents, const GiftBean& giftBean) {
    rewardData = contents;
    chestIcon = giftBean.Icon;
    imgBox->sprite = TPAtlasManager::GetSprite("ItemAtlas", chestIcon);
    txtBoxName->SetText(MultiLanguageUtil::Get(giftBean.Name));
    // ShowAllItems takes a title with text as the sign that the summary is already up, so it has
    // to start blank.
    txtTitle->SetText("");
    shownIdx = 0;
    DialogManager::Close<Loading2Dialog>();
}

void RewardDialog::OnBoxTap() {
    // exchange returns the old value: the first tap finds false and goes on, the later ones find
    // true and stop.
    if (std::exchange(clickFlag, true)) return;
    boxAni->SetTrigger("BoxShake2");
    MoveToNext();
}

void RewardDialog::OpenLid() {
    // Each chest icon needs a partner in the atlas: "5" becomes "5_open".
    imgBox->sprite = TPAtlasManager::GetSprite("ItemAtlas", chestIcon + "_open");
    SoundManager::GetAudioCell("UI/Chest_Open").Play();
}

void RewardDialog::MoveToNext() {
    // With three kinds, the calls at 0, 1 and 2 reveal a die and the call at 3 brings the summary.
    // A chest with gold alone goes there on the first tap.
    if (shownIdx == KindCount()) return ShowAllItems();
    const DiceEnum kind = std::next(rewardData.rewardDic.begin(), shownIdx)->first;
    std::ranges::count(rewardData.legends, kind) > 0 ? ShowLegendSingleItem() : ShowSingleItem();
}

void RewardDialog::Reveal(RevealView& view, std::string_view firstState, std::string_view laterState) {
    // The increment happens after the entry is read, so from here on shownIdx counts the current
    // die too: it is 1 for the first die.
    const auto [kind, chips] = *std::next(rewardData.rewardDic.begin(), shownIdx++);
    RarityLook::ShowRarity(*view.txtRare, kind);
    RarityLook::ShowName(*view.txtName, kind);
    view.txtNum->SetText(Utils::StrOfCount(chips));
    // With three kinds the button shows beside the first two and is gone for the last, when
    // nothing is left to skip.
    view.btnShowAll->node.SetActive(shownIdx < KindCount());

    // The view holds one card at a time, so the previous one goes back before the next is taken.
    view.singleDisPlayGo.ReturnToPool();
    DiceDisplayGo& card = *(view.singleDisPlayGo = DiceDisplayGo::Pop());
    card.isOpen = true;
    card.getNumber = chips;
    card.SetDisPlayDice(*view.itemRoot, PlayerData::diceBagInfo().itemsHave.at(kind), DiceDisPlayEnum::Piece);
    // The caption under the card already says how many chips came.
    card.flag->SetActive(false);
    // The first die waits until the chest has burst.
    shownIdx == 1 ? boxAni->SetTrigger(firstState) : boxAni->Play(laterState);
}

void RewardDialog::ShowSingleItem() {
    Reveal(single, "ShowSingleItem", "ShowSingleItem");
    Node& rarity = single.txtRare->node;
    // A quick tap can come while the last punch still runs. It is stopped and the scale reset, so
    // that the new punch starts from 1.
    Tweens::Kill(rarity);
    // The first die waits 0.9 + 0.5 = 1.4 seconds for the burst, later ones 0.5. Reveal has
    // already raised shownIdx, so 1 means the first.
    Tweens::PunchScale(rarity.SetScale(1), {1, 1}, 0.35f, 1, 1).SetDelay(shownIdx == 1 ? kBurstSeconds + 0.5f : 0.5f);
}

void RewardDialog::ShowLegendSingleItem() {
    // The first name is a trigger and the second a state of the animator; for ordinary dice the
    // two happen to be spelt alike.
    Reveal(legend, "ShowLegend", "Legend");
}

void RewardDialog::ShowAllItems() {
    // A second tap may come before the summary has covered the button.
    if (!txtTitle->GetText().empty()) return;
    txtTitle->SetText(MultiLanguageUtil::Get(TextId::YouGot));
    // Rounds up with the gold's slot counted in: three kinds give 7 / 4 = 1 row, four give 8 / 4 =
    // 2 rows and a height of 600.
    const int rows = (KindCount() + kColumns) / kColumns;
    allContent->SetSize({allContent->Size().x, static_cast<float>(rows) * HEIGHT});
    // Marks everything as revealed, so a late MoveToNext comes back here and stops at the title
    // check.
    shownIdx = KindCount();
    boxAni->SetTrigger("ShowAll");
    btnOK->image->sprite = TPAtlasManager::GetSprite("MainUIAtlas", "btn16");

    for (Node* slot : items) slot->SetActive(false);
    items[0]->SetActive(rewardData.goldNum > 0);
    LabelIn(*items[0], "txtNum").SetText(Utils::StrOfCount(rewardData.goldNum));
    size_t slot = 0;
    // Slot 0 belongs to the gold, so the index is raised before use and the first kind lands in
    // slot 1. There must be at least one slot more than there are kinds.
    for (const auto& [kind, chips] : rewardData.rewardDic) FillSlot(*items.at(++slot), kind, chips);
}

void RewardDialog::FillSlot(Node& slot, DiceEnum kind, int chips) {
    const DiceItem& item = PlayerData::diceBagInfo().itemsHave.at(kind);
    slot.SetActive(true);
    slot.Require<Image>().sprite = RarityLook::Pick(kSummaryFrames, kind);
    RarityLook::ShowRarity(LabelIn(slot, "Rare"), kind);
    RarityLook::ShowName(LabelIn(slot, "DiceName"), kind);
    LabelIn(slot, "txtNum").SetText(Utils::StrOfCount(chips));
    slot.Find("New")->SetActive(item.isNew);

    DiceDisplayGo& card = *diceDisplayGos.emplace_back(DiceDisplayGo::Pop());
    card.isShowAll = true;
    card.SetDisPlayDice(slot, item, DiceDisPlayEnum::InField);
    card.node.SetLocalPosition({0, 27}).SetSiblingIndex(1);
}

void RewardDialog::OnDeactivated() {
    // The whole stage may be going, and then there is no lobby to tell.
    const bool wasClosed = Status() == DialogStatus::Closed;
    single.singleDisPlayGo.ReturnToPool();
    legend.singleDisPlayGo.ReturnToPool();
    for (auto& card : diceDisplayGos) card.ReturnToPool();
    BaseDialog::OnDeactivated();
    if (!wasClosed) return;
    EventManager::InvokeEvent(EventID::DICEBAG_CHANGED);
    if (PlayerData::counterInfo().GuideStepID == GuideStep::kChestOpened)
        DialogManager::Open<GuideDialog>(GuideDialog::kLayer);
}
