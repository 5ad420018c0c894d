#pragma once

#include "battle/shots/BulletGo.h"

// The shot of most dice. It flashes where it lands, unless its kind's hits have a picture of their own.
class BulletGoNormal : public BulletGo {
protected:
    void OnWillHurt() override;
};

// The Arrow die's special shot.
class BulletGoArrow : public BulletGo {
protected:
    void OnWillHurt() override;
};
