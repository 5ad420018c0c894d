#pragma once

#include <memory>

#include "battle/lane/OutMonsterBase.h"
#include "battle/modes/coop/PVEFighterOutMonster.h"
#include "battle/modes/coop/PVEOutMonsterData.h"

// The co-op spawner. It lists what a wave brings, and then sends one of that list a second down both lanes: the
// player's at once, and the partner's a little later.
class PVEOutMonster : public OutMonsterBase {
public:
    const std::unique_ptr<PVEFighterOutMonster> upFighter = std::make_unique<PVEFighterOutMonster>();
    const std::unique_ptr<PVEFighterOutMonster> downFighter = std::make_unique<PVEFighterOutMonster>();

    void Init(PVEOutMonsterData& outMonsterData, Fighter& up, Fighter& down);
    void OnWaveChange(int wave);
    void OutMonsterOnTime(int wave);

private:
    PVEOutMonsterData& Record() const { return static_cast<PVEOutMonsterData&>(*data); }
};
