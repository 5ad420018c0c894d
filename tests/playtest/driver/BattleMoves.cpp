/*
 * Makes moves in a battle by taps and drags, each followed by a wait so that the game can answer
 * before the next.
 */
#include "playtest/driver/BattleMoves.h"

#include "abilities/skills/SkillModule.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "playtest/driver/GameSession.h"

namespace BattleMoves {

void Press(GameSession& session, std::string_view button, int times) {
    for (int i = 0; i < times; ++i) {
        session.Tap(button);
        session.Wait(0.15);
    }
}

bool MergeAPair(GameSession& session) {
    const Fighter& me = *FighterModule::Instance().downFighter;
    // Both orders of a pair are tried, since each direction of a drag is asked about separately.
    for (DiceGo* from : me.diceGos) {
        for (DiceGo* to : me.diceGos) {
            if (from->diceEnum != to->diceEnum || !SkillModule::CheckDragOverEnable(*from, *to)) continue;
            session.DragBetween(from->node.CanvasPosition(), to->node.CanvasPosition());
            session.Wait(0.4);
            return true;
        }
    }
    return false;
}

}  // namespace BattleMoves
