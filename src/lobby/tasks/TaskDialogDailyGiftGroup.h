#pragma once

#include <array>

#include "engine/scene/Component.h"

class TaskDialogDailyGiftItem;

// The two gifts that the player gets just for coming today.
class TaskDialogDailyGiftGroup : public Component {
public:
    std::array<Ref<TaskDialogDailyGiftItem>, 2> items;

    void Fresh();
};
