/*
 * Turns a row of the gift table into a picture, a count, a grant or a preview, according to its
 * type. Grant has two paths. A lone chest opens its dialog, which is given the caller's action to
 * run on opening. Other gifts go into the player's records at once, after which the action runs
 * and everything is saved. PictureOf and GrantAtOnce throw for a type they have no case for.
 */
#include "lobby/gifts/Gifts.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/util/Utils.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "lobby/cards/RewardDiceDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/pass/RewardRise.h"

namespace Gifts {

namespace {

constexpr int kRewardLayer = 3;
// Two amounts of one reward rise side by side, this far apart in world units.
constexpr float kRiseSpacing = 1.1f;

// Marked noreturn, so that PictureOf can end in its default case without a value.
[[noreturn]] void Reject(const GiftBean& gift) {
    throw std::invalid_argument(fmt::format("gift {} cannot be handed out", gift.ID));
}

TreasureBoxDialog& ShowChest(const GiftBean& gift) {
    TreasureBoxDialog& dialog = *DialogManager::Open<TreasureBoxDialog>(kRewardLayer);
    dialog.ShowBoxData(gift);
    return dialog;
}

void GrantAtOnce(const GiftBean& gift, Source source, Node& screen, Vec2 risesFrom) {
    UserInfo& user = PlayerData::userInfo();
    switch (gift.GiftType) {
        case GiftEnum::Coin:
            RewardRise::Show(screen, risesFrom, RewardRise::kGold, gift.Num);
            return user.AddGold(gift.Num, source.gold);
        case GiftEnum::Diamond:
            RewardRise::Show(screen, risesFrom, RewardRise::kDiamonds, gift.Num);
            return user.AddDiamond(gift.Num, source.diamonds);
        case GiftEnum::BoxPieces:
            RewardRise::Show(screen, risesFrom, RewardRise::kPieces, gift.Num);
            return user.AddBoxPiece(gift.Num);
        case GiftEnum::Dice:
            // A gift of a die is one die, whatever Num says.
            PlayerData::diceBagInfo().AddDice(KindOf(gift), 1);
            return DialogManager::Open<RewardDiceDialog>(kRewardLayer)->RewardSingleDice(KindOf(gift));
        // A chest that comes along with other gifts ends here too, since Grant takes the chest's
        // path only for a single gift.
        default: Reject(gift);
    }
}

}  // namespace

const GiftBean& WithId(int id) {
    const auto gifts = ConfigHelper::GetConfig<GiftBean>();
    const auto gift = std::ranges::find(gifts, id, &GiftBean::ID);
    if (gift == gifts.end()) throw std::out_of_range(fmt::format("there is no gift {}", id));
    return *gift;
}

DiceEnum KindOf(const GiftBean& gift) {
    // Only the first id is read, and an empty list throws here.
    return static_cast<DiceEnum>(gift.GiftIds.at(0));
}

Sprite PictureOf(const GiftBean& gift) {
    switch (gift.GiftType) {
        case GiftEnum::Coin: return TPAtlasManager::GetSprite("MainUIAtlas", "elm27");
        case GiftEnum::Diamond: return TPAtlasManager::GetSprite("MainUIAtlas", "elm28");
        case GiftEnum::BoxPieces: return TPAtlasManager::GetSprite("MainUIAtlas", "elm25");
        case GiftEnum::Dice: return DiceModule::Instance().GetSpriteOfDice(KindOf(gift));
        case GiftEnum::Box: return TPAtlasManager::GetSprite("ItemAtlas", gift.Icon);
        default: Reject(gift);
    }
}

std::string CountOf(const GiftBean& gift) {
    // A Num of 0 is shown as a count of 1.
    return Utils::StrOfCount(std::max(1, gift.Num));
}

void Grant(std::span<const GiftBean> gifts, Source source, const Node& picture, const Action<>& onGranted) {
    if (gifts.size() == 1 && gifts.front().GiftType == GiftEnum::Box) {
        TreasureBoxDialog& dialog = ShowChest(gifts.front());
        dialog.SetOnBoxOpen(onGranted);
        if (!source.mayPutChestBack) dialog.HideCloseBtn();
        return;
    }

    // Over the whole dialog, so that no list clips the amounts and no claimed card greys them.
    Node& screen = Ref<Dialog>(picture.GetInParents<Dialog>())->node;
    // Centres the row on the picture: three gifts rise at -1.1, 0 and 1.1 from it, and a single
    // gift right at it.
    Vec2 risesFrom = picture.WorldPosition() - Vec2{kRiseSpacing * static_cast<float>(std::ssize(gifts) - 1) / 2, 0};
    for (const GiftBean& gift : gifts) {
        GrantAtOnce(gift, source, screen, risesFrom);
        risesFrom.x += kRiseSpacing;
    }
    // Has to run before the save. The other way round, the claimed mark would be missing from what
    // is saved, and a quit could leave the gift both owned and still on offer.
    onGranted();
    PlayerData::SaveAll();
}

void Preview(const GiftBean& gift, int diceLayer) {
    // Gifts other than chests and dice have no preview, and nothing opens for them.
    if (gift.GiftType == GiftEnum::Box) ShowChest(gift).SetBoxState(TreasureBoxDialog::kLocked);
    if (gift.GiftType == GiftEnum::Dice) DialogManager::Open<DiceInfoDialog>(diceLayer)->Show(KindOf(gift), true);
}

}  // namespace Gifts
