#pragma once

#include "battle/core/ISerializeData.h"
#include "battle/fighters/PVPFighter.h"
#include "battle/modes/rounds/RoundBattle.h"

// A duel against the computer. Both sides face the same viruses, and the first to lose three lives has lost.
class PVPBattle : public RoundBattle, public ISerializeData<PVPBattleData> {
public:
    const std::unique_ptr<PVPFighter> upFighter = std::make_unique<PVPFighter>();
    const std::unique_ptr<PVPFighter> downFighter = std::make_unique<PVPFighter>();

    void Init(std::shared_ptr<BattleBaseData> battleData) override;
    void StartBattle() override;
    PVPBattleData& ToSerialData() const override { return static_cast<PVPBattleData&>(*data); }

    void StateDidChange() override;
    void OnFightBegins() override;
};
