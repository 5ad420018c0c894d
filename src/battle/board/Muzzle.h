#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class BulletGo;

// One pip of a die. Bullets leave from it, and it kicks at every shot.
class Muzzle : public Component {
public:
    void Shot(BulletGo& bullet);
    void SetSprite(Sprite sprite);

private:
    Tween sequence;
};
