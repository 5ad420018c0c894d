#include "app/records/CounterInfo.h"

#include "app/records/PlayerData.h"
#include "app/records/RecordRules.h"

// A damaged byte could leave the tutorial waiting at a step that it does not have, or pick a chest before the first.
// The link is the account's: when the account's record had to start anew, nothing links it, and settings must offer
// the sign-in again, the way back to the linked account.
void CounterInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckCounters({.GuideStepID = GuideStepID, .pieceBoxOpenTimes = pieceBoxOpenTimes}, check);
    if (!check.Holds(!IsFacebookLogin || !PlayerData::serverInfo().facebookID.empty(),
                     "a link to a sign-in that the account does not hold")) {
        IsFacebookLogin = false;
    }
    ReportMended(check);
}
