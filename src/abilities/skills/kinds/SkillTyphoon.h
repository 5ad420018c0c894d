#pragma once

#include "abilities/skills/TimedSkill.h"

// Cycles through a calm, a storm at top speed, and the storm's peak, when every hit is critical too. The cycle runs on
// through silence and a battle pause.
class SkillTyphoon : public SkillBase {
public:
    enum class StateEnum { Normal, Mode1, Mode2 };

    StateEnum state = StateEnum::Normal;
    // The seconds of each phase.
    float timeNormal = 0;
    float timeMode1 = 0;
    float timeMode2 = 0;

    void RefreshData() override;

private:
    enum Slot { kCalmSeconds, kStormSeconds, kPeakSeconds };

    void DeInit() override;
    void OnNormalState();
    void OnMode1State();
    void OnMode2State();
    void Enter(StateEnum phase);

    SkillTimer calmTimer{"SkillTyphoon_normal"};
    SkillTimer stormTimer{"SkillTyphoon_highspd"};
    SkillTimer peakTimer{"SkillTyphoon_highatkfactor"};
};
