/*
 * Shows what a chest may hold and, on OK, takes the payment and hands over the contents. The
 * ShowBoxData overloads and their two wrappers store the chest, its row and its price, and SetData
 * paints the dialog from these. OnOKClick then runs the checks, Pay, SpendPieces for the piece
 * chest, and HandOver. HandOver books the reward and saves before RewardDialog plays the opening,
 * so that dialog only displays what the player already owns.
 */
#include "lobby/boxes/TreasureBoxDialog.h"

#include <algorithm>

#include "app/config/ConfigHelper.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/tasks/TaskModule.h"
#include "app/util/Utils.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Layout.h"
#include "framework/events/EventManager.h"
#include "lobby/boxes/RewardDialog.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/guide/GuideProgress.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/pass/PassRewardNode.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/UserProgressTools.h"

namespace {

bool IsTutorialChest() {
    return PlayerData::counterInfo().GuideStepID == GuideStep::kChestOpened;
}

}  // namespace

const TreasureBoxBean& TreasureBoxDialog::RowForPlayer(int boxNumber) {
    const auto rows = ConfigHelper::GetConfig<TreasureBoxBean>(std::to_string(boxNumber));
    const int level = PlayerData::userInfo().playerLv;
    // Rows are by level, starting at 1: level 3 reads index 2. A chest with a single row serves
    // higher levels from index 0.
    return rows[level <= std::ssize(rows) ? level - 1 : 0];
}

void TreasureBoxDialog::OnStarted() {
    UserProgressTools::SaveProgress(false);
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    // During the tutorial the player cannot leave by the close button.
    if (IsTutorialChest()) HideCloseBtn();
    ButtonExtension::AddClick(*okBtn, {this, &TreasureBoxDialog::OnOKClick});
    // The handler is given the tapped button, so one method can serve all the rarities.
    for (Button* button : btnTips)
        ButtonExtension::AddClickWithButton(*button, {this, &TreasureBoxDialog::BtnTip_OnClick});
    ButtonExtension::AddClick(*tipMask, {this, &TreasureBoxDialog::HideTipPanel});
    DialogManager::Close<Loading2Dialog>();
}

void TreasureBoxDialog::OnDestroyed() {
    ReturnTipCards();
    BaseDialog::OnDestroyed();
}

void TreasureBoxDialog::ShowBoxData(const GiftBean& chest, Price cost) {
    ShowBoxData(chest, RowForPlayer(chest.GiftIds.at(0)), cost);
}

void TreasureBoxDialog::ShowBoxData(const GiftBean& chest, const TreasureBoxBean& treasureBoxBean, Price cost) {
    giftBean = chest;
    boxBean = treasureBoxBean;
    price = cost;
    // The first gift id is both the chest's type and the number its rows are looked up by.
    // LacksPieces depends on this field, so it is set before SetData.
    boxEnum = static_cast<TreasureBoxEnum>(chest.GiftIds.at(0));
    imgBox->sprite = TPAtlasManager::GetSprite("ItemAtlas", chest.Icon);
    titleText->SetText(MultiLanguageUtil::Get(chest.Name));
    priceImg->sprite = price.CurrencyIcon();
    priceText->SetText(price.price > 0 ? std::to_string(price.price) : MultiLanguageUtil::Get(TextId::OpenChest));
    SetData();
}

void TreasureBoxDialog::ShowPassRewardNodeData(PassRewardNode& stop) {
    passNode = stop;
    ShowBoxData(*stop.giftBean);
    // Has to follow ShowBoxData, which also writes priceText; the text for the stop's state must
    // be the last one set.
    SetBoxState(ToInt(stop.nodeState));
}

void TreasureBoxDialog::ShowPiecesBoxData() {
    const GiftBean chest{
        .GiftIds = {ToInt(TreasureBoxEnum::Coordination)}, .Icon = "5", .Name = ToInt(TextId::PieceChest)};
    const auto firstChests = ConfigHelper::GetConfig<TreasureBoxBean>(TreasureBoxBean::kFirstPieceChests);
    const int opened = PlayerData::counterInfo().pieceBoxOpenTimes;
    // The first openings take their rows in turn: with three such rows, counts 0 to 2 use them and
    // the fourth opening goes by the player's level.
    ShowBoxData(chest, opened < std::ssize(firstChests) ? firstChests[opened] : RowForPlayer(chest.GiftIds[0]),
                Price::Default);
    // Exactly one of the two is shown: the usual bottom part, or the way to the co-op mode while
    // pieces are lacking.
    bottomGo->SetActive(!LacksPieces());
    toCoModeGo->SetActive(LacksPieces());
}

void TreasureBoxDialog::SetBoxState(int state) {
    boxState = state;
    priceText->SetText(MultiLanguageUtil::Get(state == kLocked ? TextId::ChestLocked : TextId::OpenChest));
    // Only kOpenable gives a normal button. In other states OK merely closes the dialog, as
    // OnOKClick checks the same field.
    okBtn->image->tone = state == kOpenable ? Tone::Normal : Tone::Grey;
}

void TreasureBoxDialog::HideCloseBtn() {
    closeBtn->node.SetActive(false);
}

// Chests of other types never lack pieces. Pieces in temporaryBoxPiece count too, and the sum is
// made in 64 bits so that it cannot overflow an int.
bool TreasureBoxDialog::LacksPieces() const {
    const UserInfo& user = PlayerData::userInfo();
    return boxEnum == TreasureBoxEnum::Coordination &&
           int64_t{user.BoxPieceNum} + user.temporaryBoxPiece < GameConfig::Box_Price;
}

void TreasureBoxDialog::SetData() {
    priceImg->node.SetActive(price.price > 0);
    balance->SetActive(price.price > 0);
    piecesNoEnoughNote->SetActive(LacksPieces());
    items[0]->SetActive(boxBean.GoldNum > 0);
    txtNums[0]->SetText(Utils::StrOfCount(boxBean.GoldNum));

    bool holdsDice = false;
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        const TreasureBoxBean::Slot slot = boxBean.SlotOf(rarity);
        // Index 0 is the gold, so each rarity sits one place after its enum value; items, txtNums
        // and btnTips share this numbering.
        const int index = 1 + ToInt(rarity);
        // Tested against zero and not for being positive, because a negative number stands for a
        // slot decided by chance.
        items[index]->SetActive(slot.num != 0);
        if (slot.num == 0) continue;
        holdsDice = true;
        txtNums[index]->SetText(
            Utils::StrOfCount(slot.num == TreasureBoxBean::kByChance ? "0~1" : std::to_string(slot.num)));
        // A tip is offered only when the slot names its kinds. A slot in use must therefore have
        // at least one entry in types.
        btnTips[index]->node.SetActive(slot.types.at(0) != TreasureBoxBean::kAnyKind);
    }
    items[1]->Parent()->SetActive(holdsDice);
}

void TreasureBoxDialog::BtnTip_OnClick(Button& button) {
    constexpr float kCardScale = 0.6f, kBesideButton = 0.3f;
    constexpr size_t kManyKinds = 5;
    // The rarity is read from the parent node's name, a number one above the enum value: "1" is
    // rarity 0. Renaming those nodes breaks the tips.
    const auto rarity = static_cast<RareEnum>(std::stoi(button.node.Parent()->name) - 1);
    const std::vector<int>& kinds = boxBean.SlotOf(rarity).types;
    // Another tip may still be open; without this its cards would stay beside the new ones.
    ReturnTipCards();
    tipPanelTitleText->size = kinds.size() < kManyKinds ? 18 : 24;
    for (const int kind : kinds) {
        DiceDisplayGo& card = *displayGos.emplace_back(DiceDisplayGo::Pop());
        card.SetDisPlayDice(*diceContent, DiceItem(static_cast<DiceEnum>(kind)), DiceDisPlayEnum::DiceTip);
        card.node.SetScale(kCardScale);
    }
    tipPanel->SetWorldPosition(button.node.WorldPosition() + Vec2{kBesideButton, 0}).SetActive(true);
    tipMask->node.SetActive(true);
    // Comes last, since the panel's width depends on the cards and its overhang on where it was
    // just placed.
    LayOutTipPanel();
}

void TreasureBoxDialog::LayOutTipPanel() {
    constexpr float kRightmost = kCanvasSize.x / 2 - 8;
    // The bounds are only right once the layout has taken in the new cards.
    Layout::Rebuild(*tipPanel);
    // A panel reaching 30 past the limit moves left by 30. One that fits gives a negative number,
    // which is raised to 0 so that it stays put.
    const float overhang = std::max(tipPanel->CanvasBounds().max.x - kRightmost, 0.0f);
    tipPanel->SetCanvasPosition(tipPanel->CanvasPosition() - Vec2{overhang, 0});
}

void TreasureBoxDialog::HideTipPanel() {
    tipPanel->SetActive(false);
    tipMask->node.SetActive(false);
}

void TreasureBoxDialog::ReturnTipCards() {
    for (auto& card : displayGos) card.ReturnToPool();
    displayGos.clear();
}

void TreasureBoxDialog::OnOKClick() {
    // Taps count only while the dialog is fully open, which keeps one chest from being paid for
    // and handed over twice.
    if (Status() != DialogStatus::Opened) return;
    if (boxState != kOpenable) return Close();
    if (LacksPieces()) {
        Close();
        // Too few pieces is no dead end: the dialog closes and the lobby is told to point at the
        // co-op mode.
        return EventManager::InvokeEvent(EventID::SHOW_CO_MODE_HAND);
    }
    // When payment fails the dialog stays open and nothing has been given.
    if (!Pay()) return;
    // Taken before HandOver, whose save then holds the spent pieces together with the reward.
    if (boxEnum == TreasureBoxEnum::Coordination) SpendPieces();
    HandOver();
    Close();
}

// The price, the contents and whatever marks the chest as taken belong to one frame: the game may be minimised, closed
// or killed before the reward's dialog has opened.
void TreasureBoxDialog::HandOver() {
    const RewardData contents = RewardDialog::CalcRewardData(boxBean);
    RewardDialog::Harvest(contents);
    TaskModule::Instance().OnTaskProcess(TaskType::OpenBox, TaskBattleType::None, ToInt(boxEnum));
    if (passNode) passNode->OnGetReward();

    // The contents and the gift are captured as copies, without `this`, because OnOKClick closes
    // this dialog right after and the callback may run later.
    const auto show = [contents, gift = giftBean](RewardDialog& reward) {
        reward.ShowTreasureBoxReward(contents, gift);
    };
    DialogManager::Open<RewardDialog>({kUnowned, show}, RewardDialog::kLayer);
    onBoxOpen();
    // Saving follows the harvest, the task, the pass stop and onBoxOpen, so that one save covers
    // them all.
    PlayerData::SaveAll();
    UserProgressTools::SaveProgress(false);
}

bool TreasureBoxDialog::Pay() {
    if (price.price <= 0) return true;
    if (!price.CheckAffordable()) return false;
    UserInfo& user = PlayerData::userInfo();
    // Gold returns here, so the purchase event below is logged for diamonds alone.
    if (price.IsInGold()) return user.ConsumeGold(price.price, CoinChangeReasonEnum::DailyShop);
    if (boxBuyFrom == BoxBuyFrom::MedicineChest) {
        AnalyticsUtil::LogForPlayer("Shop_Buy", {{"product_type", "BuyBox"},
                                                 {"product_id", titleText->GetText()},
                                                 {"price_type", ToInt(PriceEnum::Diamond)},
                                                 {"price_num", price.price}});
    }
    return user.ConsumeDiamond(price.price, DiamondChangeReasonEnum::Box);
}

void TreasureBoxDialog::SpendPieces() {
    // A reference into the counters, so the last line updates the record itself. The event is
    // logged before that and reports 0 for the first chest.
    int& opened = PlayerData::counterInfo().pieceBoxOpenTimes;
    if (IsTutorialChest()) GuideProgress::Log("step_new_normal_170");
    AnalyticsUtil::LogForPlayer("OpenTreasureBox_Piece", {{"times", opened}});
    PlayerData::userInfo().AddBoxPiece(-GameConfig::Box_Price);
    // The count stops at its highest value and does not wrap round to a negative one, which would
    // be a bad index in ShowPiecesBoxData.
    opened = AddSaturated(opened, 1);
}
