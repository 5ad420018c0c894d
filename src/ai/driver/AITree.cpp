#include "ai/driver/AITree.h"

#include "ai/tasks/AI_MergeNormalCond.h"
#include "ai/tasks/AI_MergeSwitchCond.h"
#include "ai/tasks/AI_MisstakeCond.h"
#include "ai/tasks/GuardTasks.h"
#include "ai/tasks/KindMergeTasks.h"
#include "ai/tasks/SpendingTasks.h"
#include "ai/tasks/TidyingMergeTasks.h"
#include "ai/tasks/WildMergeTasks.h"
#include "engine/behaviour/Composites.h"

namespace {

Behaviour::TaskPtr When(Behaviour::TaskPtr guard, Behaviour::TaskPtr task) {
    return Behaviour::Sequence(std::move(guard), std::move(task));
}

Behaviour::TaskPtr Unless(Behaviour::TaskPtr guard, Behaviour::TaskPtr task) {
    return When(Behaviour::Inverter(std::move(guard)), std::move(task));
}

}  // namespace

// The first task that succeeds ends the tick. A merge that the rules refuse succeeds too, and comes up again on every
// tick; so spending goes before all merges, and the tasks that can insist on a refused pair for good go last.
std::unique_ptr<BehaviourTask> MakeAITree() {
    using namespace Behaviour;
    // clang-format off
    return Selector(
        Task<PreCalculateAction>(),

        Unless(Task<AI_BuyPreCond>(), Task<AI_BuyCond>()),
        Task<AI_PowerUpCond>(),

        Task<AI_MisstakeCond>(),

        Task<AI_MergeNuclearCond>(),
        When(Task<AI_MergeNormalPreCond>(), Task<AI_MergeNormalCond>()),

        Task<AI_MergeSupplementCond>(),
        Task<AI_MergeImmedCond>(),
        Task<AI_MergeMetastasisCond>(),
        Task<AI_MergeComboCond>(),
        Task<AI_MergeNumLimitMergeCond>(),
        Task<AI_MergeAtomicCond>(),
        Task<AI_MergeLunarCond>(),
        Task<AI_MergeTimeCond>(),
        Unless(Task<AI_DangerSolarWakeCond>(), Task<AI_MergeSolarCond>()),

        Task<AI_MergeNormalGearCond>(),
        Task<AI_MergeNormalCond>(),

        Task<AI_MergeComboCoverCond>(),
        Unless(Task<AI_DangerSolarWakeCond>(), Task<AI_MergeCoverCond>()),

        Task<AI_MergeJokerCond>(),
        Task<AI_MergeSwitchCond>());
    // clang-format on
}
