#pragma once

#include "battle/bosses/BossGo.h"
#include "framework/pools/Lease.h"

class ExpressionEffect;

// The Lion King roars once, which costs many dice a pip, and from then on charges down the lane in bursts.
class LionKingBoss : public BossGo {
public:
    bool isCharging = false;

    float SpeedBoost() const override;

    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    std::string DowngradeTimerKey() const { return "LionKingBoss_Downgrade_" + instanceID; }
    std::string ChargeTimerKey() const { return "LionKingBoss_Charge_" + instanceID; }
    void Downgrade();
    void Charge();
    void SetCharging(bool value);

    Lease<ExpressionEffect> effectCharge;
};
