#pragma once

#include "framework/pools/SimpleRecycleItem.h"

class BulletGo;
class VirusGo;

// One thing that a bullet does on arrival: damage, a splash, a chain, a status. A skill pops it, gives it all of its
// numbers with Init and appends it to the bullet, which runs it at most once and then returns it. A hurt holds nothing
// but those numbers. Cracks and critical hits are the virus's affair; a hurt only passes the chance along.
class IHurt : public SimpleRecycleItem {
public:
    virtual void Hurt(BulletGo& bulletGo, VirusGo& virusGo) = 0;
};
