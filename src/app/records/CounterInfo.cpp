#include "app/records/CounterInfo.h"

#include "app/records/RecordRules.h"

// A damaged byte could leave the tutorial waiting at a step that it does not have, or pick a chest before the first.
void CounterInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckCounters({.GuideStepID = GuideStepID, .pieceBoxOpenTimes = pieceBoxOpenTimes}, check);
    ReportMended(check);
}
