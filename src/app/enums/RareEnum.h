#pragma once

// How rare a kind of dice is.
enum class RareEnum { RARE_NORMAL, RARE_MAGIC, RARE_EPIC, RARE_LEGEND };

inline constexpr int kRarityCount = static_cast<int>(RareEnum::RARE_LEGEND) + 1;
