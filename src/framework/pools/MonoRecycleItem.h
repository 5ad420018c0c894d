#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/IRecycleable.h"

// The base of pooled scene objects: dice, viruses, bullets, effects. A class that has a pool declares its kTypeName.
// A returned object is switched off and rests under the pool root; its node must keep its template's name.
class MonoRecycleItem : public Component, public IRecycleable {
public:
    // Game time at the last return.
    double recycleTime = 0;

    // How long a returned object rests before it is handed out again.
    virtual float FreezeTime() const { return 0.05f; }

    void Destroy() override { node.Destroy(); }
    Object& AsObject() final { return *this; }
};

// Every node has a rectangle, so an object of the battlefield needs nothing more.
using MonoRecycleItem2D = MonoRecycleItem;
