#pragma once

#include "framework/pools/MonoRecycleItem.h"
#include "framework/tasks/CoroutineTask.h"

// A pooled scene object that returns to its pool by itself, `showTime` seconds after each activation.
class EffectMonoRecycleItem : public MonoRecycleItem {
public:
    float showTime = 0;

    void OnActivated() override { Delay(*this, showTime).Do({this, &IRecycleable::ReturnToPool}).Execute(); }
};
