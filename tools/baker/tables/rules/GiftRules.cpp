/*
 * Checks the gift table and the tables that lead to gifts: chest items, sign-in days, player
 * levels, the pass, daily login awards and task awards. CheckGiftTables reads the gifts first,
 * because the sign-in, pass, login and task checks look up their gift ids in that table. A rule is
 * called on the table whose row it judges, so a bad gift id counts against the row that refers to
 * it and not against the gifts.
 */
#include <string>

#include "app/config/beans/DailyLoginAwardsBean.h"
#include "app/config/beans/GiftBean.h"
#include "app/config/beans/ItemListBean.h"
#include "app/config/beans/LoginRewardBean.h"
#include "app/config/beans/PassRewardBean.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "app/config/beans/TaskAwardsBean.h"
#include "app/config/beans/TreasureBoxBean.h"
#include "app/enums/TreasureBoxEnum.h"
#include "baker/tables/rules/Rules.h"

namespace {

// The kind in decimal is the name under which the contents table is looked up, so kind 3 needs a
// TreasureBoxBean table named 3.
template <class Row>
void RequireChest(TableSet& tables, const Table<Row>& table, const Row& row, int kind, const std::string& icon) {
    table.Require(row, tables.Has<TreasureBoxBean>(std::to_string(kind)), "this chest has no contents table");
    table.Require(row, kind != ToInt(TreasureBoxEnum::Coordination), "the piece chest opens only for box pieces");
    table.RequireSprite(row, "ItemAtlas", icon);
}

void CheckGift(TableSet& tables, const Table<GiftBean>& gifts, const GiftBean& gift) {
    // at throws on an empty GiftIds, so a gift needs one entry even if its type makes no use of
    // kind.
    const int kind = gift.GiftIds.at(0);
    gifts.RequireText(gift, gift.Name);
    gifts.Require(gift, gift.ID > 0 && gift.Num > 0, "ID and Num must be above 0");
    switch (gift.GiftType) {
        case GiftEnum::Coin:
        case GiftEnum::Diamond:
        case GiftEnum::BoxPieces: break;
        case GiftEnum::Dice:
            gifts.Require(gift, IsCollectable(kind), "this die cannot be collected");
            gifts.Require(gift, gift.Name == kind && gift.Num == 1, "a die's Name is its kind, and its Num is 1");
            break;
        case GiftEnum::Box: RequireChest(tables, gifts, gift, kind, gift.Icon); break;
        default: gifts.Require(gift, false, "no screen can hand out this GiftType");
    }
}

// For the pass and the sign-in.
template <class Row>
void RequireTrackGift(const Table<Row>& table, const Row& row, int id, const Table<GiftBean>& gifts) {
    // Returning on an unknown id keeps the lookup below from dereferencing a null result.
    if (!table.RequireId(row, id, gifts, &GiftBean::ID)) return;
    table.Require(row, gifts.Find(&GiftBean::ID, id)->GiftType != GiftEnum::BoxPieces,
                  "box pieces cannot be given here");
}

void CheckPlayerLevels(const Table<PlayerLvDataBean>& levels) {
    RequireRowCount(levels, kPlayerLevelCount);
    RequireRising(levels, &PlayerLvDataBean::grailNum);
    // The rise above is strict, so with 0 in the first row each later level needs more than 0
    // trophies.
    levels.Require(levels[0], levels[0].grailNum == 0, "level 1 needs no trophies");
}

void CheckPass(const Table<PassRewardBean>& pass, const Table<GiftBean>& gifts) {
    RequireRowCount(pass, PassRewardBean::kRowCount);
    RequireRising(pass, &PassRewardBean::Grail);
    pass.Require(pass[0], pass[0].Grail > 0, "the first stop must need trophies");
    for (const PassRewardBean& row : pass) {
        for (const int id : {row.GiftID1, row.GiftID2}) RequireTrackGift(pass, row, id, gifts);
    }
}

void CheckLoginGifts(const Table<DailyLoginAwardsBean>& awards, const Table<GiftBean>& gifts) {
    awards.Require(!awards.empty(), "there must be a row");
    for (const DailyLoginAwardsBean& row : awards) {
        // The member pointer puts both columns through the same two rules: a filled slot must name
        // a real gift, and an empty one is allowed as long as another row of the group fills it.
        for (const auto slot : {&DailyLoginAwardsBean::giftID1, &DailyLoginAwardsBean::giftID2}) {
            if (row.*slot > 0) awards.RequireId(row, row.*slot, gifts, &GiftBean::ID);
            // The group is every row with the same playerLv, this row included. Two rows with
            // gifts 5, 0 and 0, 8 pass together, but 5, 0 and 6, 0 fail in the second column.
            const auto fillsSlot = [&](const auto& other) { return other.playerLv == row.playerLv && other.*slot > 0; };
            awards.Require(row, std::ranges::any_of(awards, fillsSlot), "a level group needs a gift in both columns");
        }
    }
}

void CheckTaskAwards(const Table<TaskAwardsBean>& awards, const Table<GiftBean>& gifts) {
    // The lookup is dereferenced without a test, so typeOf may be called only with ids that
    // RequireId has accepted.
    const auto typeOf = [&](int id) { return gifts.Find(&GiftBean::ID, id)->GiftType; };
    for (const TaskAwardsBean& row : awards) {
        if (!awards.RequireId(row, row.giftID1, gifts, &GiftBean::ID) || row.giftID2 == 0) continue;
        if (!awards.RequireId(row, row.giftID2, gifts, &GiftBean::ID)) continue;
        // A set ignores order and merges equals: diamonds then gold pass, while two gold gifts
        // shrink to one element and fail.
        const std::set types = {typeOf(row.giftID1), typeOf(row.giftID2)};
        awards.Require(row, types == std::set{GiftEnum::Coin, GiftEnum::Diamond},
                       "two gifts must be gold and diamonds");
    }
}

}  // namespace

void CheckGiftTables(TableSet& tables) {
    const auto gifts = tables.Read<GiftBean>();
    RequireUniqueIds(gifts, &GiftBean::ID);
    for (const GiftBean& gift : gifts) CheckGift(tables, gifts, gift);

    // The column names chests, although its field is a plain number.
    CsvSerializer::AddType(CsvSerializer::EnumType<TreasureBoxEnum>());
    const auto items = tables.Read<ItemListBean>();
    RequireUniqueIds(items, &ItemListBean::id);
    for (const ItemListBean& item : items) {
        items.Require(item, item.itemType == GiftEnum::Box, "an item must be a chest");
        items.RequireText(item, item.Name);
        RequireChest(tables, items, item, item.itemId, std::to_string(item.Icon));
    }

    const auto days = tables.Read<LoginRewardBean>();
    RequireCounting(days, &LoginRewardBean::ID, 1);
    for (const LoginRewardBean& day : days) RequireTrackGift(days, day, day.GiftID, gifts);

    CheckPlayerLevels(tables.Read<PlayerLvDataBean>());
    CheckPass(tables.Read<PassRewardBean>(), gifts);
    CheckLoginGifts(tables.Read<DailyLoginAwardsBean>(), gifts);
    CheckTaskAwards(tables.Read<TaskAwardsBean>(), gifts);
}
