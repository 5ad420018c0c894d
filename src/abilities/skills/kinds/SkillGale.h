#pragma once

#include "abilities/skills/TimedSkill.h"

class ExpressionEffect;

// Takes turns between a calm and a flurry at top speed. The cycle runs on through silence and a battle pause.
class SkillGale : public SkillBase {
public:
    enum class StateEnum { CD, SpdFactor };

    StateEnum state = StateEnum::CD;

    void RefreshData() override;

private:
    enum Slot { kFlurrySeconds, kCalmSeconds };

    void DeInit() override;
    void OnSpdFatorState();
    void OnCDState();
    void ShowWhirl();
    void StopTimers();
    void HideMorph();

    SkillTimer flurryTimer{"SkillGale_SpdFactor"};
    SkillTimer calmTimer{"SkillGale_CD"};
    // The gust that opens a flurry, and the whirl that follows it.
    Lease<ExpressionEffect> morphEffect;
    Lease<ExpressionEffect> morphEffect1;
};
