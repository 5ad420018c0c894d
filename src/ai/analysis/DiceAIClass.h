#pragma once

#include "app/enums/DiceEnum.h"

// What the computer player knows about the dice kinds.
namespace DiceAIClass {

// It strengthens its neighbours.
bool IsBuff(DiceEnum kind);
// It shoots.
bool IsAttack(DiceEnum kind);

// It is merged when that promises more damage.
bool IsMergeNormal(DiceEnum kind);
// It is merged to make room on a full board where nothing else happens.
bool IsMergeCover(DiceEnum kind);
// A Joker never copies it; a Joker copies it in danger.
bool IsMergeNeverJoker(DiceEnum kind);
bool IsMergeDangerJoker(DiceEnum kind);

// It is powered up for its damage; for its side effect; never.
bool IsPUAttack(DiceEnum kind);
bool IsAssist(DiceEnum kind);
bool IsNeverPowerUp(DiceEnum kind);

// Only so many dice of it are worth keeping on the board.
bool IsMergeLimitDice(DiceEnum kind);
int GetLimitCount(DiceEnum kind, bool isFirstBossDone);

}  // namespace DiceAIClass
