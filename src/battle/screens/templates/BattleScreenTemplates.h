#pragma once

// The screens of a duel, of co-op and of practice.
void RegisterBattleScreenTemplates();
