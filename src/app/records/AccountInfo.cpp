#include "app/records/AccountInfo.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/records/RecordRules.h"
#include "engine/crypto/Guid.h"

std::string AccountInfo::NewNickname() {
    constexpr size_t kDigits = 10;
    return MultiLanguageUtil::Get(TextId::NicknamePrefix) + Guid::NewDigits().substr(0, kDigits);
}

void AccountInfo::FillDefaults() {
    nickname = NewNickname();
}

// The login sends the name, and the game server refuses a name far longer than any the rename takes, so such a name
// would keep the game at its launch screen.
void AccountInfo::CheckValue() {
    RecordCheck check(PrefsKey());
    RecordRules::CheckNickname(nickname, check);
    ReportMended(check);
}
