#pragma once

#include <span>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/dice/DiceItem.h"
#include "app/records/RecordCheck.h"
#include "app/records/ShopInfo.h"
#include "app/records/UserInfo.h"
#include "framework/collections/OrderedMap.h"

// What the game needs of the values that it keeps of the player, whether they come from this device's records or from
// a cloud copy. Each rule mends the values it is given and notes in `check` what it mended; the records keep the
// mended values, and a cloud copy with anything noted is refused.
namespace RecordRules {

using Collection = OrderedMap<DiceEnum, DiceItem>;

// A kind that the catalogue knows and that can be collected.
bool IsCollectableKind(DiceEnum kind);
// The highest base level that the tables price for the kind.
int MaxBaseLvOf(DiceEnum kind);
// The five kinds that a new player owns, in the order of a new deck's slots.
std::span<const DiceEnum> StarterDeck();

// Drops a negative amount to 0.
void CheckBalance(int& balance, RecordCheck& check);
// A level that the level table does not have follows the trophies.
void CheckPlayerLv(int& playerLv, int grail, RecordCheck& check);
// A node in a state that the pass does not know is locked again; the pass unlocks it anew from the trophies.
void CheckPassRow(std::span<PassNodeState> row, RecordCheck& check);

// Drops the kinds that the catalogue does not know, brings levels and chips within the tables, gives back starting
// kinds to a collection too small for a deck, and makes each of the three decks five distinct owned kinds: a kind that
// does not fit its slot gives way to one of the starting deck, or failing that to another owned kind.
void CheckCollection(Collection& items, std::vector<DiceGroup>& groups, int& curGroupIdx, RecordCheck& check);
// Offers of a kind, a price, a die or a chest that this version does not have. Today's offers are then dropped
// altogether, so that the shop rolls a whole new set.
void CheckShopCells(ShopInfo::Cells& cells, RecordCheck& check);

}  // namespace RecordRules
