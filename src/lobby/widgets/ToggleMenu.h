#pragma once

#include <limits>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

class Button;

// A row of tabs: the buttons below its node, of which one is selected at a time.
class ToggleMenu : public Component {
public:
    static constexpr int kNone = std::numeric_limits<int>::min();

    int selectedIdx = kNone;
    // In tree order.
    std::vector<Ref<Button>> btns;

    // `onSelect` hears the new index and the one before it; with `repeat`, also when they are the same.
    void Init(Action<int, int> onSelect, bool repeat = false);
    void Select(int idx);

private:
    Action<int, int> onSelectFunc;
    bool repeatExcute = false;
};
