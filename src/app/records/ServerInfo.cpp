#include "app/records/ServerInfo.h"

#include "app/records/RecordRules.h"

// The login sends the sign-in's id, which no sign-in gives so long that the server would refuse it. An emptied one
// leaves the account unlinked until the player signs in again.
void ServerInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckSentId(facebookID, "facebookID", check);
    ReportMended(check);
}
