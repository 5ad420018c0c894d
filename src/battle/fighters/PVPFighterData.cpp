/*
 * Adds lives to the base record, filled at the start and zeroed at the end.
 */
#include "battle/fighters/PVPFighterData.h"

void PVPFighterData::Init() {
    FighterBaseData::Init();
    HP = kLives;
}

void PVPFighterData::DeInit() {
    FighterBaseData::DeInit();
    HP = 0;
}
