#pragma once

#include "engine/scene/Node.h"

class BattleFieldPVEDialog;
class BossRoulette;

// What is thrown across the battlefield between the fights. All of it starts out hidden, and lets the pointer through.

BossRoulette& AddRoulette(Node& parent, Vec2 position);
// Plays by itself for the second that it is shown.
Node& AddStartFlash(Node& parent);
void AddCoopBanners(Node& parent, BattleFieldPVEDialog& dialog);
