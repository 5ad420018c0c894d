/*
 * Sets up the grid of stations, keeps the list of free ones and turns a purchase into a new die.
 * OnStarted numbers the stations and links their places, and starts with all of them free. After
 * that the list changes through EmployStation, when a die sits down, and RecyleStation, when a
 * station is freed. BuyDice chooses a kind, then a free station, and leaves the making of the die
 * to DiceModule.
 */
#include "battle/board/DiceContent.h"

#include <fmt/core.h>

#include "abilities/skills/SkillModule.h"
#include "app/dice/DiceModule.h"
#include "app/util/Utils.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "framework/collections/ListExtension.h"
#include "framework/events/EventManager.h"

namespace {

// With this purchase the tutorial makes sure that the player can afford a power-up.
constexpr int kGiftedPurchase = 4;
constexpr int kPurchaseGiftSp = 100;

}  // namespace

void DiceContent::OnStarted() {
    for (DiceStation* station : node.GetAllInChildren<DiceStation>()) {
        // The order of the children decides the index: the eighth station found gets 7, which is
        // row 1, column 2. A station beyond kStationCount makes at() throw.
        const int index = static_cast<int>(diceStations.size());
        const StationRowCol& place = stationRowCols.at(index) = StationRowCol(index);
        station->index = index;
        station->fatherContent = this;
        station->host = host;
        station->isInEdge = std::ranges::count(edgeStationIndex, index) > 0;
        // The places live in a fixed array that never moves its elements, so this pointer and the
        // links between places hold as long as the board does.
        station->rowCol = &place;
        diceStations.push_back(station);
        diceStations2D[place.row][place.col] = station;
    }
    emptyDiceStations = diceStations;
    LinkNeighbours();
}

void DiceContent::LinkNeighbours() {
    for (StationRowCol& place : stationRowCols) {
        // A side gets a link only where the grid goes on. Place 7 gets 2 above, 12 below, 6 to the
        // left and 8 to the right, while place 5, in column 0, gets none to the left.
        if (place.row > 0) place.up = &stationRowCols[place.index - kColumns];
        if (place.row < kRows - 1) place.down = &stationRowCols[place.index + kColumns];
        if (place.col > 0) place.left = &stationRowCols[place.index - 1];
        if (place.col < kColumns - 1) place.right = &stationRowCols[place.index + 1];
    }
}

void DiceContent::RecyleStation(DiceStation& station) {
    // A station listed twice would be drawn twice as often and would still count as free after one
    // die had taken it.
    if (std::ranges::count(emptyDiceStations, Ref(station)) == 0) emptyDiceStations.push_back(station);
}

void DiceContent::EmployStation(DiceStation& station) {
    std::erase(emptyDiceStations, &station);
}

DiceStation* DiceContent::GetRandomEmptyStation() const {
    return IsFull() ? nullptr : GetRandomItem(emptyDiceStations).Get();
}

void DiceContent::BuyDice() {
    const bool isMine = node.name.find("Mine") != std::string::npos;
    if (isMine) ++buyCount;
    const DiceEnum kind = NextKindToBuy();
    DiceStation* station = GetRandomItem(emptyDiceStations);
    if (!station) return;

    // Has to come before GenDice, so that the search for a twin looks at the dice already on the
    // board and not at the one being bought.
    if (isMine && Utils::GuideMergeAvailable()) OfferGuidedMerge(kind, *station);
    DiceModule::Instance().GenDice(*host, *station, kind, 1);
    // The count stays 0 on the other board, so the gift comes only with the player's own purchase.
    if (buyCount == kGiftedPurchase && Utils::GuideUpgradeAvailable()) {
        FighterModule::Instance().downFighter->UpdateSPBalance(kPurchaseGiftSp);
    }
}

DiceEnum DiceContent::NextKindToBuy() {
    FighterBaseData& data = *host->data;
    // A prepared sequence goes first, one kind for each purchase. Kinds that the deck lacks are
    // logged and dropped until one fits; once the sequence is empty, the kind is drawn at random.
    while (!data.buySequence.empty()) {
        const DiceEnum kind = data.buySequence.front();
        data.buySequence.pop_front();
        if (data.HasDice(kind)) return kind;
        Console::Error(fmt::format("[AIBuySequence] [Error] formation:{0} not contain dice: {1}_{2} ,", data.config_id,
                                   ToInt(kind), EnumName(kind)));
    }
    return SkillModule::RandomDeckKind(*host);
}

void DiceContent::OfferGuidedMerge(DiceEnum kind, DiceStation& newStation) {
    const auto twin = std::ranges::find_if(
        host->diceGos, [kind](const DiceGo* dice) { return dice->diceEnum == kind && dice->mergeLv == 1; });
    if (twin == host->diceGos.end()) return;
    diceEnum = kind;
    // Both stations are recorded before the event goes out, so that its listeners find the pair
    // complete.
    recordDices.push_back((*twin)->diceStation);
    recordDices.push_back(newStation);
    // The screen takes this as its cue to go on with the tutorial.
    EventManager::InvokeEvent(EventID::VIRUS_DEAD);
}
