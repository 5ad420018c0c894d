#pragma once

// What a gift holds. The game hands out no backgrounds and no packages.
enum class GiftEnum { Coin, Diamond, Dice, Box, BG, GiftPackage, BoxPieces };
