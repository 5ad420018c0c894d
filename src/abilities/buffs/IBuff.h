#pragma once

#include "engine/core/Ref.h"
#include "framework/pools/SimpleRecycleItem.h"

// A status on a virus or a die, which carries at most one of each class. A buff is in its owner's list from its Init
// until it is returned to its pool: that is how a buff ends, and it then takes itself off the list.
class IBuff : public SimpleRecycleItem {
public:
    virtual void OnBuffStart() {}
    virtual void OnBuffEnd() {}

    void OnRecycle() final {
        DeInit();
        SimpleRecycleItem::OnRecycle();
    }

protected:
    // Undoes whatever the buff started. An override ends by calling its base.
    virtual void DeInit() = 0;
};
