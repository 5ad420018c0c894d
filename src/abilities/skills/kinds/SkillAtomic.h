#pragma once

#include "abilities/skills/SkillBase.h"

class MagicFieldGoAtomic;

// Keeps a ring of atoms turning around its die, one for each pip. The ring goes wherever the die does.
class SkillAtomic : public SkillBase {
public:
    float damageScl = 0;
    float rotateSpd = 0;

    void RefreshData() override;
    void RunOnStation(DiceGo&) override { InstallMagicFieldGo(); }

private:
    enum Slot { kTouchShare, kTurnSeconds };

    void DeInit() override { UninstallMagicFieldGo(); }
    // In place of the ring that there is.
    void InstallMagicFieldGo();
    void UninstallMagicFieldGo();

    Lease<MagicFieldGoAtomic> magicFieldGo;
};
