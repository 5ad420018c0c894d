#pragma once

#include <array>
#include <string_view>

#include "app/enums/DiceEnum.h"
#include "app/enums/RareEnum.h"
#include "engine/draw/Sprite.h"

class Text;

// How the lobby's cards and dialogs show a die's rarity.
namespace RarityLook {

// One sprite name for each rarity, from the lowest up.
using Sprites = std::array<std::string_view, kRarityCount>;

Sprite Pick(const Sprites& names, DiceEnum kind, std::string_view atlas = "MainUIAtlas");
// Both write in the colour of the kind's rarity.
void ShowName(Text& label, DiceEnum kind);
void ShowRarity(Text& label, DiceEnum kind);

}  // namespace RarityLook
