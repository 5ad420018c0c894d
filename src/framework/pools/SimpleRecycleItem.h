#pragma once

#include "framework/pools/IRecycleable.h"

// The base of pooled plain objects: skills, hurts, buffs, field controllers. PoolHelper::PopSimple hands them out.
// Their pools have no reuse delay: an item that has returned itself may at once be someone else's.
class SimpleRecycleItem : public Object, public IRecycleable {
public:
    // Lets go of what the item holds, before a clearing pass frees it.
    virtual void Dispose() {}

    void Destroy() final { Dispose(); }
    Object& AsObject() final { return *this; }
};
