#pragma once

#include "battle/shots/BulletGo.h"
#include "engine/tween/Tween.h"

// The Wave die's shot, which spins and swells as it flies.
class BulletGoWave : public BulletGo {
public:
    // Once a flight, after the bullet has been fired.
    void StartScale();
    void OnRecycle() override;

protected:
    void OnWillHurt() override;

private:
    // The swelling and the spin.
    Tween t;
    Tween tRotate;
};
