#pragma once

#include "battle/lane/OutMonsterBaseData.h"

// A battle's spawner, which decides what comes down the two lanes, and when.
class OutMonsterBase : public Object {
public:
    Ref<OutMonsterBaseData> data;

    void Init(OutMonsterBaseData& record) {
        data = record;
        record.controller = this;
    }
    // Ends whatever the spawner has under way.
    virtual void DeInit() {}
};
