/*
 * Gives the tasks of the computer player their shared tools: finding their fighter, reading its
 * analysis, choosing a pair and merging it. A choice is stored in the analysis and not in the
 * task, so it has to be used before the next Select.
 */
#include "ai/tasks/AI_BaseTask.h"

#include <algorithm>

#include "ai/driver/AIModule.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterBaseData.h"
#include "engine/behaviour/BehaviourTree.h"

Fighter& AI_BaseTask::Host() const {
    // Looked up on first use by the id of the node that carries the tree, then kept for later
    // calls.
    if (!host) host = AIModule::Instance().GetFighterById(Tree().node.InstanceId());
    return *host;
}

FighterAIAnalyze& AI_BaseTask::Analyze() const {
    return *Host().analyze;
}

std::vector<DiceEnum> AI_BaseTask::DeckKinds(bool (*accepts)(DiceEnum)) const {
    std::vector<DiceEnum> kinds;
    std::ranges::copy_if(Analyze().itemsDic.Kinds(), std::back_inserter(kinds), accepts);
    return kinds;
}

// Works on copies, so nothing is spent. With a price of 10, a step of 10 and 65 SP it pays 10, 20
// and 30, has 5 left and answers 3.
int AI_BaseTask::CanBuyCount(int sp) const {
    int count = 0;
    for (int price = Host().data->price; price <= sp; price += FighterBaseData::kPriceStep) {
        sp -= price;
        ++count;
    }
    return count;
}

bool AI_BaseTask::OpponentHasDice() const {
    return !Host().opponent->diceGos.empty();
}

bool AI_BaseTask::Select(DiceEnum kind, std::span<const DiceEnum> partners, const Filter& filter) const {
    return SameStarAnalyze().HaseDiceToMerge(kind, partners, Analyze().result.mergeDices, filter);
}

bool AI_BaseTask::Select(DiceEnum kind, DiceEnum partner, const Filter& filter) const {
    return SameStarAnalyze().HaseDiceToMerge(kind, partner, Analyze().result.mergeDices, filter);
}

bool AI_BaseTask::SelectMimicFirst(DiceEnum kind, const Filter& filter) const {
    // The temporary array lives until the call has returned, which is as long as the span needs
    // it.
    return Select(kind, std::array{DICE_MIMIC, kind}, filter);
}

// Needs a Select that has succeeded, since it reads the first die of the chosen pair.
int AI_BaseTask::SelectedLevel() const {
    return Analyze().result.mergeDices[0]->mergeLv;
}

bool AI_BaseTask::MergeSelected() const {
    Host().DoMergeAISelected();
    return true;
}

bool AI_BaseTask::Merge(DiceGo& a, DiceGo& b) const {
    Host().DoMergeCheckFromTo(a, b);
    return true;
}
