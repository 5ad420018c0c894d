#pragma once

#include "ai/tasks/AI_BaseTask.h"

// The tasks that size up the situation for the others, and never act.

// Refreshes the danger flag and the damage ranking. It always fails, so that the tick goes on.
class PreCalculateAction : public AI_BaseAction {
    bool Decide() override;
};

// The base of the tasks that answer to danger, but keep calm in a battle's first minute.
class AI_AlarmCond : public AI_BaseCond {
protected:
    bool IsAlarmed() const;

private:
    void OnWake() override;

    double awakeTime = 0;
};

// Succeeds when it is time to merge for damage before anything else.
class AI_MergeNormalPreCond : public AI_AlarmCond {
    bool Decide() override { return IsAlarmed(); }
};

// Succeeds when the Solar dice are awake and the fighter cannot do without them.
class AI_DangerSolarWakeCond : public AI_BaseCond {
    bool Decide() override;
};
