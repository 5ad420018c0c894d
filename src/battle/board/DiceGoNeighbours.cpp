/*
 * Walks from a die to the accepted dice beside it, and on from those if asked. All the overloads
 * end in the one that takes a filter, which clears the marks on the host's dice and starts the
 * walk. The marks sit on the dice themselves, so a filter must not start another search on the
 * same board.
 */
#include "app/dice/DiceModule.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"

namespace {

struct Side {
    SeekDirection there, back;
};

// The order of the sides is the order of the results. The second member is the side that looks
// back at the die the walk came from.
constexpr Side kSides[] = {{SeekDirection::Up, SeekDirection::Down},
                           {SeekDirection::Right, SeekDirection::Left},
                           {SeekDirection::Down, SeekDirection::Up},
                           {SeekDirection::Left, SeekDirection::Right}};

}  // namespace

std::vector<DiceGo*> DiceGo::FindNearby(const Filter& filter, SeekDirection fromDirection, bool isRecursion) {
    for (DiceGo* dice : host->diceGos) dice->hasFind = false;
    // A plain search marks its own die, so it is never in the result. With a side left out it
    // stays unmarked, and a ring of accepted dice may lead back to it and list it.
    hasFind = fromDirection == SeekDirection::None;
    std::vector<DiceGo*> found;
    // A die that is still being set up has no station and gets an empty result.
    if (diceStation) SearchNearby(filter, fromDirection, isRecursion, found);
    return found;
}

std::vector<DiceGo*> DiceGo::FindNearby(DiceEnum kind, SeekDirection fromDirection, bool isRecursion) {
    return FindNearby(std::span(&kind, 1), fromDirection, isRecursion);
}

std::vector<DiceGo*> DiceGo::FindNearby(std::span<const DiceEnum> kinds, SeekDirection fromDirection,
                                        bool isRecursion) {
    const auto isWanted = [kinds](const DiceGo& dice) { return std::ranges::count(kinds, dice.diceEnum) > 0; };
    return FindNearby(isWanted, fromDirection, isRecursion);
}

std::vector<DiceGo*> DiceGo::FindNearbyNum4Side() {
    return FindNearby([](const DiceGo&) { return true; }, SeekDirection::None, false);
}

void DiceGo::SearchNearby(const Filter& filter, SeekDirection excluded, bool isRecursion, std::vector<DiceGo*>& found) {
    for (const Side& side : kSides) {
        if (side.there == excluded) continue;
        DiceGo* neighbour = DiceModule::FindInNearby(*diceStation, side.there);
        // A refused die blocks the way but is not marked, so the filter may be asked about it
        // again from another side.
        if (!neighbour || neighbour->hasFind || !filter(*neighbour)) continue;
        neighbour->hasFind = true;
        found.push_back(neighbour);
        // Goes deep before it tries the next side. With accepted dice at places 5, 6 and 7, a
        // search from 5 finds 6, which looks right but not back left and finds 7.
        if (isRecursion) neighbour->SearchNearby(filter, side.back, true, found);
    }
}
