/*
 * Recalculates the danger flag and damage figures, and answers questions about them; the
 * conditions read whatever the last calculation left.
 */
#include "ai/tasks/GuardTasks.h"

#include "app/config/GameConfig.h"
#include "engine/core/Time.h"

bool PreCalculateAction::Decide() {
    Analyze().CalculateDanger();
    Analyze().dpsAnalyze.CalculateDPS();
    return false;
}

void AI_AlarmCond::OnWake() {
    awakeTime = Time::Now();
}

bool AI_AlarmCond::IsAlarmed() const {
    // At 59 seconds the answer is false even in danger; from 60 on, the flag alone decides.
    constexpr double kCalmSeconds = 60;
    return Time::Now() - awakeTime >= kCalmSeconds && Analyze().isInImminentDanger;
}

bool AI_DangerSolarWakeCond::Decide() {
    // The count must be one of the listed numbers, not merely reach one.
    return Analyze().isInImminentDanger && GameConfig::solarMorphNeedNum().Contains(CountOf(DICE_SOLAR));
}
