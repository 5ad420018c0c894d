#pragma once

#include <array>
#include <concepts>
#include <map>
#include <span>
#include <vector>

#include "app/config/beans/DiceCostBean.h"
#include "app/config/beans/DiceSummaryBean.h"
#include "app/config/beans/SkillBean.h"
#include "app/dice/DiceInfo.h"
#include "app/enums/SeekDirection.h"
#include "engine/draw/Sprite.h"
#include "framework/core/Singleton.h"

class DiceGo;
class DiceStation;
class Fighter;

// The catalogue of dice: which kinds there are, what their levels cost and what their abilities are worth. It also puts
// new dice on a board, and finds a die's neighbours there.
class DiceModule : public Singleton<DiceModule> {
public:
    // By rarity, then by the level to be reached.
    using CostMap = std::map<RareEnum, std::map<int, DiceCostBean>>;

    DiceModule();

    // A kind's number is its position in both lists.
    std::span<const DiceSummaryBean> DiceSummaryList() const;
    std::span<const SkillBean> DiceSkillList() const;
    // The same rows, by kind. These throw for a kind that has none.
    const DiceSummaryBean& SummaryOf(DiceEnum diceEnum) const;
    const SkillBean& SkillOf(DiceEnum diceEnum) const;

    const CostMap& DiceCostDic() const { return diceCostDic; }
    // What it takes to raise the kind to that level.
    const DiceCostBean& CostOf(DiceEnum diceEnum, int level) const {
        return diceCostDic.at(GetRareEnum(diceEnum)).at(level);
    }
    // The level at which a new die of each rarity starts.
    const std::map<RareEnum, int>& DiceInitBaseLvDic() const { return diceInitBaseLvDic; }
    int InitBaseLvOf(DiceEnum diceEnum) const;

    // These two know only the kinds that can be collected; GetRareEnum throws for the others.
    const std::vector<DiceEnum>& GetDiceEnums(RareEnum rareEnum) const;
    RareEnum GetRareEnum(DiceEnum diceEnum) const;

    // A number of the kind's ability, at the level and power-up that it has in the host's deck and with so many pips.
    float GetSkillParam(Fighter& host, DiceEnum diceEnum, int mergeLv, int paramIdx) const;
    // What one power-up adds to it.
    float GetSkillParamOnUpgrade(DiceEnum diceEnum, int paramIdx) const;

    DiceInfo GetDiceInfo(DiceEnum diceEnum, int mergeLv = 1) const;
    // As it lies on a board, and as a card shows it.
    Sprite GetSpriteOfDice(DiceEnum diceEnum) const;
    Sprite GetCardSpriteOfDice(DiceEnum diceEnum) const;

    // Seats a new die on a free station.
    DiceGo& GenDice(Fighter& host, DiceStation& station, DiceEnum diceEnum, int mergeLv, bool showGenAni = true);

    // Null at the edge of the board and for an empty station.
    static DiceGo* FindInNearby(const DiceStation& diceStation, SeekDirection direction);
    static DiceGo* FindInNearby(SeekDirection direction, const DiceGo* fromDiceGo);
    // These go round clockwise from the top.
    static std::vector<DiceGo*> FindInNearby(const DiceGo& fromDiceGo);
    static void FindInNearbyAndDo(const DiceStation& diceStation, std::invocable<DiceGo&> auto actionDo) {
        for (const SeekDirection direction : kClockwise) {
            if (DiceGo* neighbour = FindInNearby(diceStation, direction)) actionDo(*neighbour);
        }
    }

private:
    static constexpr std::array kClockwise = {SeekDirection::Up, SeekDirection::Right, SeekDirection::Down,
                                              SeekDirection::Left};

    static void DoMergeGuide(const Fighter& host, DiceEnum diceEnum);

    std::array<std::vector<DiceEnum>, kRarityCount> rareDiceEnumList;
    CostMap diceCostDic;
    std::map<RareEnum, int> diceInitBaseLvDic;
};
