#include "lobby/guide/DangerGuideDialog.h"

#include "app/records/PlayerData.h"

DangerGuideDialog& DangerGuideDialog::ShowDanger(bool isUpperEnd) {
    isUp = isUpperEnd;
    return *this;
}

void DangerGuideDialog::OnFrame() {
    BaseDialog::OnFrame();
    Close();
}

void DangerGuideDialog::OnDeactivated() {
    BaseDialog::OnDeactivated();
    CounterInfo& counters = PlayerData::counterInfo();
    ++(isUp ? counters.UpDangerGuideTimes : counters.DownDangerGuideTimes);
}
