#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

class Text;

// A speech bubble of the tutorial, on a node that is a button.
class GuideTextDialog : public Component {
public:
    // The hint that a tap leads on.
    static constexpr int kTapHintChild = 1;

    int key = 0;
    Ref<Text> text, tapTxt;
    // The words shown last.
    std::string value;

    void SetContent(int textKey) { key = textKey; }
    void ShowText();
    // Replaces what a tap does. Without an action the bubble shows no hint.
    void Bind(Action<> onTap);
};
