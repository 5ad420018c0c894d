/*
 * Moves the stored tutorial step on when the deed it waits for is reported, and logs it.
 */
#include "lobby/guide/GuideProgress.h"

#include <string>

#include "app/records/PlayerData.h"
#include "framework/events/EventManager.h"
#include "services/analytics/AnalyticsUtil.h"

void GuideProgress::Log(std::string_view event) {
    const bool isPlanB = PlayerData::abTestInfo().GetABTestState(ABTestType::AB_GuidePlan) == ABTestState::B;
    AnalyticsUtil::Log(std::string(event).append(isPlanB ? "B" : ""));
}

bool GuideProgress::AdvanceLesson(int from, int to, std::string_view event) {
    CounterInfo& counters = PlayerData::counterInfo();
    // A deed reported twice finds the step already moved, and is neither logged nor saved again.
    if (counters.GuideStepID != from) return false;
    Log(event);
    counters.GuideStepID = to;
    counters.Save();
    // Comes after the change, so that listeners read the new step.
    EventManager::InvokeEvent(EventID::THIRD_LEVEL);
    return true;
}
