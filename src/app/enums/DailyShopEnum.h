#pragma once

// What an offer of the daily shop holds. An `ItemList` offer is a chest.
enum class DailyShopEnum { Coin, Diamond, Dice, ItemList };
