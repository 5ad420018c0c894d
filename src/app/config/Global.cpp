#include "app/config/Global.h"

#include "app/config/ConfigHelper.h"
#include "app/config/beans/PVEDeltaBean.h"
#include "app/config/beans/PVPRandomBossBean.h"

std::span<const PVPRandomBossBean> Global::PVPRandomBossList() {
    return ConfigHelper::GetConfig<PVPRandomBossBean>();
}

std::span<const PVEDeltaBean> Global::PVEDeltaList() {
    return ConfigHelper::GetConfig<PVEDeltaBean>();
}
