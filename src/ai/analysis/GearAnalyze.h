#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "ai/analysis/DiceLists.h"

class DiceStation;
class FighterAIAnalyze;

// What the Gear dice of a board mean to one of its stations.
struct GearAnaBean {
    int index = 0;
    Ref<DiceStation> station;
    // Under a Gear die: the size of its group.
    int gearConNum = 0;
    // Under any other die: the groups that it touches, and their sizes added up.
    std::vector<const DiceList*> gearNearGroups;
    int gearNearConNum = 0;
    // Under a Gear die: its longest chain, and how far from a chain's end it lies. The lower the weight, the less is
    // lost by merging the die away.
    int linkLength = 0;
    int linkFromEnd = 0;
    int linkWeight = 0;

    std::string ToString() const;

    // Below, at or above 0 as `a` weighs less than, as much as or more than `b`.
    static int LinkWeightCompare(const GearAnaBean& a, const GearAnaBean& b) { return a.linkWeight - b.linkWeight; }
    static int LinkWeightCompare(const DiceGo& a, const DiceGo& b);
};

// How the Gear dice of a board mesh: the groups, whose size makes each of their dice stronger, and the chains, which
// run down or up and to the right. It describes the board as of the last refresh.
class GearAnalyze {
public:
    static constexpr int kStationCount = GameConfig::DICE_CONTENT_WIDTH * GameConfig::DICE_CONTENT_HEIGHT;

    // By station index.
    std::array<GearAnaBean, kStationCount> beans;

    explicit GearAnalyze(const FighterAIAnalyze& analyze);

    // Works everything out anew, and tells each Gear die's skill the size of its group.
    void RefreshGearConnectNum();
    // Null for a die that is in none.
    const DiceList* GetGroup(const DiceGo& die) const;

private:
    using StationSet = std::bitset<kStationCount>;
    using Step = DiceStation* (DiceStation::*)() const;

    void GrowGroup(DiceStation& station, StationSet& searched);
    void ResetBean(DiceStation& station);
    void FindLinks(const std::array<int, kStationCount>& order, Step vertical);
    void FollowLink(DiceStation& from, size_t link, Step vertical, StationSet& searched);
    void WeighLink(const DiceList& link);

    const FighterAIAnalyze& analyze;
    std::vector<DiceList> groups;
    std::vector<DiceList> links;
};
