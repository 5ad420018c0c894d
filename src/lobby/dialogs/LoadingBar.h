#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Text;

// The progress bar of the launch and loading screens.
class LoadingBar : public Component {
public:
    // The width of the background is the full width of the bar.
    Ref<Node> barBG;
    Ref<Node> bar;
    // Optional.
    Ref<Text> progressText;
    float minWidth = 0;

    float Value() const { return value; }
    void SetValue(float newValue);
    // Runs from the present value to `target`. A run that is replaced by another never completes.
    void DoValue(float target, float duration, Action<> onCompletion = nullptr);

private:
    float value = 0;
    Tween tweener;
};
