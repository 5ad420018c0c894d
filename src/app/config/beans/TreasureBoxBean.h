#pragma once

#include <string_view>
#include <vector>

#include "app/enums/RareEnum.h"

// What a chest holds for a player of one level. Each kind of chest is a variant of the table, named by its number. A
// rarity's four fields are read together: a positive Num is that many chips, either spread over RandomTypeNum kinds
// (when Type is kAnyKind) or all of one kind of Type, drawn by the weights Prob. A Num of kByChance is one chip or
// none: of any kind with the per cent chance in Prob or, when kinds follow kAnyKind in Type, of one of those, the first
// entry of Prob then being the per cent chance of nothing.
struct TreasureBoxBean {
    static constexpr std::string_view kTypeName = "TreasureBoxBean";
    static constexpr int kAnyKind = -1;
    static constexpr int kByChance = -1;
    // The reward summary has room for this many kinds.
    static constexpr int kMaxKinds = 7;
    // The variant that stands in for a new player's first piece chests, a row for each.
    static constexpr std::string_view kFirstPieceChests = "25";

    // The four fields of one rarity.
    struct Slot {
        int num;
        const std::vector<int>& types;
        int randomTypeNum;
        const std::vector<int>& probs;

        bool IsSpread() const { return num > 0 && types.front() == kAnyKind; }
    };

    int Rank = 0;
    int GoldNum = 0;

    int NormalNum = 0;
    std::vector<int> NormalType;
    int RandomNormalTypeNum = 0;
    std::vector<int> NormalProb;

    int MagicNum = 0;
    std::vector<int> MagicType;
    int RandomMagicTypeNum = 0;
    std::vector<int> MagicProb;

    int EpicNum = 0;
    std::vector<int> EpicType;
    int RandomEpicTypeNum = 0;
    std::vector<int> EpicProb;

    int LegendNum = 0;
    std::vector<int> LegendType;
    int RandomLegendTypeNum = 0;
    std::vector<int> LegendProb;

    Slot SlotOf(RareEnum rarity) const {
        switch (rarity) {
            case RareEnum::RARE_MAGIC: return {MagicNum, MagicType, RandomMagicTypeNum, MagicProb};
            case RareEnum::RARE_EPIC: return {EpicNum, EpicType, RandomEpicTypeNum, EpicProb};
            case RareEnum::RARE_LEGEND: return {LegendNum, LegendType, RandomLegendTypeNum, LegendProb};
            default: return {NormalNum, NormalType, RandomNormalTypeNum, NormalProb};
        }
    }

    void Fields(auto&& field) {
        field("Rank", Rank);
        field("GoldNum", GoldNum);
        field("NormalNum", NormalNum);
        field("NormalType", NormalType);
        field("RandomNormalTypeNum", RandomNormalTypeNum);
        field("NormalProb", NormalProb);
        field("MagicNum", MagicNum);
        field("MagicType", MagicType);
        field("RandomMagicTypeNum", RandomMagicTypeNum);
        field("MagicProb", MagicProb);
        field("EpicNum", EpicNum);
        field("EpicType", EpicType);
        field("RandomEpicTypeNum", RandomEpicTypeNum);
        field("EpicProb", EpicProb);
        field("LegendNum", LegendNum);
        field("LegendType", LegendType);
        field("RandomLegendTypeNum", RandomLegendTypeNum);
        field("LegendProb", LegendProb);
    }
};
