#pragma once

#include <array>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "battle/board/DiceStation.h"

// A fighter's board: three rows of five stations. It knows which of them are free, and puts bought dice on them.
// It sets itself up on its first frame, by when the fighter's view has named its host.
class DiceContent : public Component {
public:
    static constexpr int kColumns = GameConfig::DICE_CONTENT_WIDTH;
    static constexpr int kRows = GameConfig::DICE_CONTENT_HEIGHT;
    static constexpr int kStationCount = kColumns * kRows;

    std::vector<int> edgeStationIndex;
    std::vector<Ref<DiceStation>> emptyDiceStations;
    // By index, which is row * 5 + column. Empty until the board is set up.
    std::vector<Ref<DiceStation>> diceStations;
    std::array<std::array<Ref<DiceStation>, kColumns>, kRows> diceStations2D;
    std::array<StationRowCol, kStationCount> stationRowCols;
    Ref<Fighter> host;

    // The pair that the tutorial asks to merge: its kind, then the older die's station and the newer one's.
    DiceEnum diceEnum{};
    std::vector<Ref<DiceStation>> recordDices;
    // Counted on the player's own board only.
    int buyCount = 0;

    void OnStarted() override;

    void RecyleStation(DiceStation& station);
    void EmployStation(DiceStation& station);

    // Puts a die of one pip on a free station. The fighter has paid for it already.
    void BuyDice();

    // Null when the board is full.
    DiceStation* GetRandomEmptyStation() const;
    bool IsFull() const { return emptyDiceStations.empty(); }
    int EmptyCount() const { return static_cast<int>(emptyDiceStations.size()); }
    int IndexOfStation(const DiceStation& station) const { return station.index; }

private:
    void LinkNeighbours();
    DiceEnum NextKindToBuy();
    void OfferGuidedMerge(DiceEnum kind, DiceStation& newStation);
};
