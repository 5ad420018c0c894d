#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/dice/DiceItem.h"
#include "app/records/RecordCheck.h"
#include "app/records/ShopInfo.h"
#include "app/records/UserInfo.h"
#include "framework/collections/OrderedMap.h"

// What the game needs of the values that it keeps of the player, whether they come from this device's records or from
// a cloud copy. Each rule mends the values it is given and notes in `check` what it mended; the records keep the
// mended values, and a cloud copy with anything noted but its name is refused.
namespace RecordRules {

using Collection = OrderedMap<DiceEnum, DiceItem>;

// A kind that the catalogue knows and that can be collected.
bool IsCollectableKind(DiceEnum kind);
// The highest base level that the tables price for the kind.
int MaxBaseLvOf(DiceEnum kind);
// The five kinds that a new player owns, in the order of a new deck's slots.
std::span<const DiceEnum> StarterDeck();

// The wallet, the career and the pass, as UserInfo keeps them and as a cloud copy brings them, under UserInfo's names.
// Both go through CheckUser, so that neither can check a field that the other lets by.
struct UserFields {
    int& Gold;
    int& Diamond;
    int& Grail;
    int& MaxGrail;
    int& pveTimes;
    int& playerLv;
    std::span<PassNodeState> NormalPass;
    std::span<PassNodeState> VipPass;
};
// Drops negative amounts to 0 and a level that the level table does not have to the one of the trophies, and locks
// again a node of the pass in a state that the pass does not know. Gives false when a row of the pass was mended: the
// caller then unlocks the pass anew from the trophies.
bool CheckUser(const UserFields& user, RecordCheck& check);

// What CounterInfo keeps, and a cloud copy brings, of the tutorial and the chests, under CounterInfo's names.
struct CounterFields {
    int& GuideStepID;
    int& pieceBoxOpenTimes;
};
// A step that the tutorial does not have goes back to the start of its chapter, as the lobby does with a chapter left
// halfway, for no lesson would ever move on from it; before the first chapter the tutorial starts, and after the last
// it is finished. A negative count of chests opened, which picks the player's next chest, goes back to 0.
void CheckCounters(const CounterFields& counters, RecordCheck& check);

// Drops the kinds that the catalogue does not know, brings levels and chips within the tables, gives back starting
// kinds to a collection too small for a deck, and makes each of the three decks five distinct owned kinds: a kind that
// does not fit its slot gives way to one of the starting deck, or failing that to another owned kind.
void CheckCollection(Collection& items, std::vector<DiceGroup>& groups, int& curGroupIdx, RecordCheck& check);
// A nickname longer than the rename takes is cut to its first characters; one with bytes that are no UTF-8 is not text,
// and gives way to a new name, as a new player gets. What this keeps travels to the cloud and back unchanged.
void CheckNickname(std::string& nickname, RecordCheck& check);
// An id that the game sends to its servers and that is longer than the game server takes, or is not UTF-8 and so grows
// on its way: no device or sign-in gives one, and every login would be refused. It is emptied, so that it is asked for
// again.
void CheckSentId(std::string& id, std::string_view name, RecordCheck& check);

// A token that a request can carry: it goes in a header, which takes no control character, and servers refuse one far
// longer than any token that they give.
bool IsSendableToken(std::string_view token);
// A stored token that no request could carry would fail every login. It is emptied, and the next login starts a new
// account, as for a token that the server does not know.
void CheckToken(std::string& token, RecordCheck& check);

// Offers of a kind, a price, a die or a chest that this version does not have. Today's offers are then dropped
// altogether, so that the shop rolls a whole new set.
void CheckShopCells(ShopInfo::Cells& cells, RecordCheck& check);

}  // namespace RecordRules
