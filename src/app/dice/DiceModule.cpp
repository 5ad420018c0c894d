/*
 * Indexes the configuration tables once, in the constructor, and answers lookups from them
 * afterwards. Summaries and skills are found by position in their tables, while costs and starting
 * levels are filed by rarity, so a question about a kind's level first goes through its summary
 * row to its rarity.
 */
#include "app/dice/DiceModule.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/GameConfig.h"
#include "app/dice/DiceSpriteName.h"
#include "app/resources/TPAtlasManager.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/EnumNames.h"

namespace {

// Checks the range itself, so that a missing row gives an error naming the table and the kind.
template <class Row>
const Row& RowOfKind(DiceEnum kind) {
    const std::span<const Row> rows = ConfigHelper::GetConfig<Row>();
    const int index = ToInt(kind);
    if (index >= 0 && index < std::ssize(rows)) return rows[index];
    throw std::out_of_range(fmt::format("{} has no row for {}", Row::kTypeName, EnumName(kind)));
}

}  // namespace

DiceModule::DiceModule() {
    for (const DiceSummaryBean& row : DiceSummaryList()) {
        // Kinds numbered DICENUM or higher keep their summary row but join no rarity list, so they
        // cannot turn up among the collectable ones.
        if (ToInt(row.ID) < GameConfig::DICENUM) rareDiceEnumList.at(ToInt(row.rare)).push_back(row.ID);
    }
    for (const DiceCostBean& row : ConfigHelper::GetConfig<DiceCostBean>()) {
        const bool isFiled = diceCostDic[row.rare].try_emplace(row.lv, row).second;
        // A rarity starts one level below its first row that costs chips: if levels 1 to 4 cost 0
        // and level 5 costs some, it starts at 4. try_emplace keeps the first find, so the rows of
        // a rarity must come in rising order of level. A repeated level is ignored.
        if (isFiled && row.chipCostLvUp != 0) diceInitBaseLvDic.try_emplace(row.rare, row.lv - 1);
    }
    // A rarity whose rows are all free of chips gets 0, so that InitBaseLvOf finds an entry for
    // it.
    for (const auto& [rarity, costs] : diceCostDic) diceInitBaseLvDic.try_emplace(rarity, 0);
}

std::span<const DiceSummaryBean> DiceModule::DiceSummaryList() const {
    return ConfigHelper::GetConfig<DiceSummaryBean>();
}

std::span<const SkillBean> DiceModule::DiceSkillList() const {
    return ConfigHelper::GetConfig<SkillBean>();
}

const DiceSummaryBean& DiceModule::SummaryOf(DiceEnum diceEnum) const {
    return RowOfKind<DiceSummaryBean>(diceEnum);
}

const SkillBean& DiceModule::SkillOf(DiceEnum diceEnum) const {
    return RowOfKind<SkillBean>(diceEnum);
}

int DiceModule::InitBaseLvOf(DiceEnum diceEnum) const {
    return diceInitBaseLvDic.at(SummaryOf(diceEnum).rare);
}

const std::vector<DiceEnum>& DiceModule::GetDiceEnums(RareEnum rareEnum) const {
    return rareDiceEnumList.at(ToInt(rareEnum));
}

RareEnum DiceModule::GetRareEnum(DiceEnum diceEnum) const {
    // Stricter than SummaryOf: a kind from DICENUM on is refused even when it has a row.
    if (ToInt(diceEnum) >= 0 && ToInt(diceEnum) < GameConfig::DICENUM) return SummaryOf(diceEnum).rare;
    throw std::out_of_range(fmt::format("Unknow RaraEnum of DiceEnum.{}", EnumName(diceEnum)));
}

float DiceModule::GetSkillParam(Fighter& host, DiceEnum diceEnum, int mergeLv, int paramIdx) const {
    const SkillBean& skill = SkillOf(diceEnum);
    const BottomDiceData& item = host.ItemOfDice(diceEnum);
    const auto gain = [paramIdx](const std::vector<float>& perStep, int steps) {
        return perStep.at(paramIdx) * static_cast<float>(steps);
    };
    // Level gains count from the rarity's starting level, power-ups and pips from 1. With a value
    // of 10 and steps of 2, 5 and 3, a die at level 9 that started at 7, with power-up 2 and three
    // pips, gives 10 + 4 + 5 + 6 = 25. A list too short for paramIdx throws.
    return skill.param.at(paramIdx) + gain(skill.paramLvUp, item.lv - InitBaseLvOf(diceEnum)) +
           gain(skill.paramUpgradeUp, item.upgradeLv - 1) + gain(skill.paramMergeUp, mergeLv - 1);
}

float DiceModule::GetSkillParamOnUpgrade(DiceEnum diceEnum, int paramIdx) const {
    return SkillOf(diceEnum).paramUpgradeUp.at(paramIdx);
}

DiceInfo DiceModule::GetDiceInfo(DiceEnum diceEnum, int mergeLv) const {
    DiceInfo info;
    info.Init(ToInt(diceEnum), mergeLv);
    return info;
}

Sprite DiceModule::GetCardSpriteOfDice(DiceEnum diceEnum) const {
    return TPAtlasManager::GetSprite("HeroAtlas", fmt::format("{}_upgrade01", DiceSpriteName::GetSpriteName(diceEnum)));
}

Sprite DiceModule::GetSpriteOfDice(DiceEnum diceEnum) const {
    return TPAtlasManager::GetSprite("HeroAtlas", fmt::format("{}_body01", DiceSpriteName::GetSpriteName(diceEnum)));
}
