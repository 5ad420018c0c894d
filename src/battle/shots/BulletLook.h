#pragma once

#include "app/enums/DiceEnum.h"
#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"

// What tells the shots of one kind of dice from those of the others.
struct BulletLook {
    Sprite sprite;
    Color color;

    static const BulletLook& Of(DiceEnum kind);
};
