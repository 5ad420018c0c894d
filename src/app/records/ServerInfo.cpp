#include "app/records/ServerInfo.h"

#include "app/records/RecordRules.h"

// The login sends the token and the sign-in's id, and each could be spoilt so that no login ever goes through. An
// emptied id leaves the account unlinked until the player signs in again; an emptied token makes a new account, and
// the login then unlinks it too.
void ServerInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    const bool hadToken = !authorization.empty();
    RecordRules::CheckToken(authorization, check);
    // The id is that of the token's account, and would salt the signature of a login that no longer speaks for it.
    if (hadToken && authorization.empty()) userId = Default_UserId;
    RecordRules::CheckSentId(facebookID, "facebookID", check);
    ReportMended(check);
}
