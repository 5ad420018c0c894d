#pragma once

#include <string>
#include <vector>

#include "app/enums/BattleType.h"
#include "app/enums/DiceEnum.h"
#include "playtest/driver/GameSession.h"

class BattleBase;
class Fighter;

// Short cuts into a battle, past the lobby's buttons and the matching.

struct BattleSetup {
    BattleType type = BattleType::PVP_NORMAL;
    // The player's deck and the computer's. An empty one stays as the game chooses it; a short one is filled up.
    std::vector<DiceEnum> deck;
    std::vector<DiceEnum> otherDeck;
    // The level of the chosen kinds in the collection; none is put below the level at which its rarity starts.
    int level = 1;
    // The player's name and the computer's. An empty one stays as the game chooses it.
    std::string nickname;
    std::string otherNickname;
};

// "pvp", "coop" or "practice".
BattleType BattleTypeNamed(std::string_view name);

// Marks the tutorial and its warnings as seen.
void SkipTutorial();
void AwaitLobby(GameSession& session);
// Waits for the lobby, starts the battle, and returns when the loading screen has gone.
BattleBase& EnterBattle(GameSession& session, const BattleSetup& setup = {});
// Sits out the roulette or the banners.
void AwaitFight(GameSession& session);
// Puts a die of the side's deck on every empty station.
void FillBoard(Fighter& side, int pips);
