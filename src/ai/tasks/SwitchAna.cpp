/*
 * Fills one bean for each station, by station index, with what the planning of Switch moves needs.
 * The constructor sets only the links to the grid position and the Gear analysis; the dice appear
 * with the first Refresh, which can be repeated at will.
 */
#include "ai/tasks/SwitchAna.h"

#include "ai/analysis/DiceAIClass.h"
#include "ai/analysis/FighterAIAnalyze.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"

void SwitchAnaBean::Reset(DiceStation& from) {
    // Null on an empty station, which turns every flag below false and the level to 0, so nothing
    // remains of a die that has left.
    const DiceGo* die = from.diceGo;
    station = from;
    diceGo = from.diceGo;
    mergeLv = die ? die->mergeLv : 0;
    isSwitch = die && die->diceEnum == DiceEnum::DICE_SWITCH;
    isJoker = die && die->diceEnum == DiceEnum::DICE_JOKER;
    isBuff = die && DiceAIClass::IsBuff(die->diceEnum);
    isAttack = die && DiceAIClass::IsAttack(die->diceEnum);
    isStarPoint = die && from.IsStarPoint();
    isEdge = die && from.isInEdge;
}

SwitchAna::SwitchAna(Fighter& host) : host(host) {
    for (size_t index = 0; index < beans.size(); ++index) {
        beans[index].rolCol = &host.Board().stationRowCols[index];
        beans[index].gearAnaBean = &host.analyze->gearAnalyze.beans[index];
    }
}

void SwitchAna::Refresh() {
    // The bean is found by the station's own index, so the order of diceStations does not matter.
    for (DiceStation* station : host->Board().diceStations) beans[station->index].Reset(*station);
}
