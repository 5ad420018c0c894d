/*
 * Init ties each button's click to Select with that button's index, and Select tells the callback.
 */
#include "lobby/widgets/ToggleMenu.h"

#include "lobby/widgets/ButtonExtension.h"

void ToggleMenu::Init(Action<int, int> onSelect, bool repeat) {
    onSelectFunc = std::move(onSelect);
    repeatExcute = repeat;
    selectedIdx = kNone;
    btns.clear();
    for (Button* button : node.GetAllInChildren<Button>()) {
        const int idx = static_cast<int>(btns.size());
        btns.emplace_back(button);
        ButtonExtension::AddClick(*button, {this, [this, idx] { Select(idx); }});
    }
}

void ToggleMenu::Select(int idx) {
    if (idx == selectedIdx && !repeatExcute) return;
    // While the callback runs, selectedIdx still holds the previous index, which is kNone on the
    // first selection.
    onSelectFunc(idx, selectedIdx);
    selectedIdx = idx;
}
