/*
 * Finds how Gear dice touch each other on a board and stores the result by station. A refresh
 * gathers groups by spreading to neighbours, tells the skills their group's size, fills the beans,
 * and then traces and weighs the chains. These steps build on one another, so their order matters.
 * The weights steer the sorting of Gear dice in SameMergeLvAnalyze, and they do not follow the
 * board between refreshes.
 */
#include "ai/analysis/GearAnalyze.h"

#include <algorithm>

#include <fmt/core.h>

#include "abilities/skills/kinds/SkillGear.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Console.h"

namespace {

constexpr std::array kLinkDRIndexs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// Rows of five, the last row first, as a chain that runs up starts low. A chain is thus met at its
// head and not in the middle, which would start a second, shorter one.
constexpr std::array kLinkURIndexs = {10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4};
// More than any distance from a chain's end, so that the length of the chain always decides.
constexpr int kWeightPerLink = 16;

bool HoldsGear(const DiceStation* station) {
    return station && station->diceGo && station->diceGo->diceEnum == DiceEnum::DICE_GEAR;
}

}  // namespace

std::string GearAnaBean::ToString() const {
    return fmt::format(
        "[GearAnaBean][index:{}--->linkLength:{}, linkFromEnd:{}, linkWeight:{}, gearConNum:{}, gearNearConNum:{}]",
        index, linkLength, linkFromEnd, linkWeight, gearConNum, gearNearConNum);
}

int GearAnaBean::LinkWeightCompare(const DiceGo& a, const DiceGo& b) {
    const auto beanOf = [](const DiceGo& die) -> auto& {
        return die.host->analyze->gearAnalyze.beans.at(die.index);
    };
    try {
        return LinkWeightCompare(beanOf(a), beanOf(b));
    } catch (const std::exception& error) {
        // A die whose index has no bean counts as equal to the other, so that a sort can go on.
        Console::Error(fmt::format("[GearAnaBean][LinkWeightCompare] {}", error.what()));
        return 0;
    }
}

GearAnalyze::GearAnalyze(const FighterAIAnalyze& analyze) : analyze(analyze) {
    for (int index = 0; index < kStationCount; ++index) beans[index].index = index;
}

void GearAnalyze::RefreshGearConnectNum() {
    const auto& stations = analyze.host->Board().diceStations;

    groups.clear();
    StationSet searched;
    for (DiceStation* station : stations) {
        if (searched[station->index] || !HoldsGear(station)) continue;
        groups.emplace_back();
        GrowGroup(*station, searched);
    }
    for (const DiceList& group : groups) {
        for (const DiceGo* die : group) {
            SkillGear* gear = die->skill ? die->skill->As<SkillGear>() : nullptr;
            if (gear) gear->OnConnectRefresh(static_cast<int>(group.size()));
        }
    }
    // Needs the groups for the neighbours' sizes and has to come before the chains: FindLinks
    // takes its stations from the beans, and WeighLink only raises the zeros set here.
    for (DiceStation* station : stations) ResetBean(*station);

    links.clear();
    FindLinks(kLinkDRIndexs, &DiceStation::Down);
    FindLinks(kLinkURIndexs, &DiceStation::Up);
    for (const DiceList& link : links) WeighLink(link);
}

// The pointer leads into `groups` and holds until the next refresh clears them.
const DiceList* GearAnalyze::GetGroup(const DiceGo& die) const {
    const auto holdsDie = [&](const DiceList& group) { return std::ranges::count(group, &die, &Ref<DiceGo>::Get) > 0; };
    const auto found = std::ranges::find_if(groups, holdsDie);
    return found == groups.end() ? nullptr : &*found;
}

void GearAnalyze::GrowGroup(DiceStation& station, StationSet& searched) {
    // Marked before the neighbours are visited, or two dice side by side would call each other
    // without end.
    searched.set(station.index);
    groups.back().push_back(station.diceGo);
    for (DiceStation* neighbour : station.Around()) {
        if (!searched[neighbour->index] && HoldsGear(neighbour)) GrowGroup(*neighbour, searched);
    }
}

void GearAnalyze::ResetBean(DiceStation& station) {
    GearAnaBean& bean = beans[station.index];
    bean = {};
    bean.index = station.index;
    bean.station = station;
    if (!station.diceGo) return;
    bean.gearConNum = station.diceGo->gearConnectNum;
    if (HoldsGear(&station)) return;

    for (const DiceStation* neighbour : station.Around()) {
        if (!HoldsGear(neighbour)) continue;
        const DiceList* group = GetGroup(*neighbour->diceGo);
        // A group that touches the station twice counts once: two dice of a group of 4 and one of
        // a group of 1 make 5, not 9.
        if (std::ranges::count(bean.gearNearGroups, group) > 0) continue;
        bean.gearNearGroups.push_back(group);
        bean.gearNearConNum += static_cast<int>(group->size());
    }
}

void GearAnalyze::FindLinks(const std::array<int, kStationCount>& order, Step vertical) {
    StationSet searched;
    for (const int index : order) {
        DiceStation* station = beans[index].station;
        if (searched[index] || !HoldsGear(station)) continue;
        links.emplace_back();
        FollowLink(*station, links.size() - 1, vertical, searched);
    }
}

// Where a chain could go both ways it goes on vertically, and the die to the right starts another. Chains may share
// dice: `searched` only keeps a die from starting one.
void GearAnalyze::FollowLink(DiceStation& from, size_t link, Step vertical, StationSet& searched) {
    // `links` may grow during the calls below, so the chain is passed as an index; a reference to
    // it could dangle.
    searched.set(from.index);
    links[link].push_back(from.diceGo);

    DiceStation* next = (from.*vertical)();
    const bool branches = HoldsGear(next);
    if (branches) FollowLink(*next, link, vertical, searched);

    if (!HoldsGear(from.Right())) return;
    if (branches) {
        link = links.size();
        links.emplace_back();
    }
    FollowLink(*from.Right(), link, vertical, searched);
}

void GearAnalyze::WeighLink(const DiceList& link) {
    const int length = static_cast<int>(link.size());
    for (int place = 0; place < length; ++place) {
        GearAnaBean& bean = beans[link[place]->index];
        // A die in several chains keeps its greatest length and its greatest distance from an end
        // separately, and the two may come from different chains.
        bean.linkLength = std::max(bean.linkLength, length);
        bean.linkFromEnd = std::max(bean.linkFromEnd, std::min(place, length - 1 - place));
        // In a chain of 3 the ends weigh 16 * 3 = 48 and the middle 1 + 48 = 49, so an end sorts
        // first.
        bean.linkWeight = bean.linkFromEnd + kWeightPerLink * bean.linkLength;
    }
}
