#pragma once

#include <string>

#include "app/records/PlayerData.h"
#include "app/serialize/SerializeUtil.h"
#include "support/DialogTest.h"

// What the store keeps of a new record of `Record` once `change` has been made to it.
template <class Record>
std::string StoredText(const auto& change) {
    Record record;
    change(record);
    return SerializeUtil::SerializeToString(record);
}

// Makes the player one who is done with the tutorial and has battled enough to be set tasks.
inline void MakeVeteran() {
    PlayerData::counterInfo().GuideStepID = GameConfig::GUIDE_ID_FINISH;
    PlayerData::battleInfo().SetNumPVPA(GameConfig::TASK_UNLOCK_AFTER_BATTLE);
}

// The shipped tables and the records of a new player, which are stored in memory only.
class RecordsTest : public DialogTest {
protected:
    UserInfo& user = PlayerData::userInfo();
    CounterInfo& counters = PlayerData::counterInfo();
    DiceBagInfo& bag = PlayerData::diceBagInfo();
};
