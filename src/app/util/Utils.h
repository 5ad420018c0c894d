#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "app/enums/RareEnum.h"
#include "engine/core/Color.h"

// Small things that the battle and the lobby both need.
namespace Utils {

// Whether the tutorial is at the lobby's lessons, at the first battle, or at one lesson in particular.
bool GuideMainAvailable();
bool GuideBattleAvailable();
bool GuideVirusDeadAvailable();
bool GuideMergeAvailable();
bool GuideBoxAvailable();
bool GuideOpenCompletedAvailable();
bool GuideNewPotionAvailable();
bool GuideUpgradeAvailable();
bool GuidePVEAvailable();

inline constexpr Color NormalColor = Color::Bytes(255, 255, 255);
inline constexpr Color MagicColor = Color::Bytes(102, 217, 255);
inline constexpr Color EpicColor = Color::Bytes(230, 142, 255);
inline constexpr Color LegendColor = Color::Bytes(255, 199, 66);

RareEnum GetRareEnum(DiceEnum diceEnum);
const std::vector<DiceEnum>& GetAllDiceEnum(RareEnum rareEnum);
Color GetRareTextColor(RareEnum rareEnum);
const std::string& GetRareText(RareEnum rareEnum);
// Opens a kind's detail page, just to look at.
void ShowPotionInfo(DiceEnum diceEnum);

// True with the probability `pr`.
bool SmallThanPr(float pr);

// As "00:05", "59:59" or "01:00:00".
std::string StrFromTimeSpan(int seconds);
// How many of a thing a reward, a shelf or a chest holds, beside its picture: "x150". A range left to chance, such as
// "0~1", is written the same way.
std::string StrOfCount(int count);
std::string StrOfCount(std::string_view count);
// Parts a price from its currency sign: "$4.99" becomes "$ 4.99".
std::string AddBlank(std::string_view origin);

}  // namespace Utils
