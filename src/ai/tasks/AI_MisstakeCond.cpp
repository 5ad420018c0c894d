/*
 * Rolls against the skill record on each tick and, when the roll hits, merges the first pair found
 * in a random order of levels and deck kinds. The kinds are gathered once on waking, and both
 * lists are reshuffled in place.
 */
#include "ai/tasks/AI_MisstakeCond.h"

#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "engine/core/Random.h"
#include "framework/collections/ListExtension.h"

void AI_MisstakeCond::OnWake() {
    misstake = Host().data->intelLevel.value().Misstake;
    randomDiceEnumList = DeckKinds([](DiceEnum) { return true; });
}

bool AI_MisstakeCond::Decide() {
    // A record of 0 or less ends here before any random number is drawn.
    if (misstake <= 0 || Random::Range(0, 100) >= misstake) return false;
    Shuffle(randomStarList);
    Shuffle(randomDiceEnumList);
    for (const int star : randomStarList) {
        for (const DiceEnum kind : randomDiceEnumList) {
            const auto pair = SameStarAnalyze().AnyPairOf(kind, star);
            if (!pair) continue;
            // Success is reported whatever DoMerge does.
            Host().DoMerge(*pair->front(), *pair->back());
            return true;
        }
    }
    return false;
}
