#include "app/records/AccountInfo.h"

#include "app/language/MultiLanguageUtil.h"
#include "engine/crypto/Guid.h"

void AccountInfo::FillDefaults() {
    constexpr size_t kDigits = 10;
    nickname = MultiLanguageUtil::Get(TextId::NicknamePrefix) + Guid::NewDigits().substr(0, kDigits);
}
