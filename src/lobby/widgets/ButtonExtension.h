#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/ui/Button.h"

class ButtonLongPress;

// The one way in which the game wires a button: with a click sound, and a guard against double taps that all buttons
// share.
namespace ButtonExtension {

inline constexpr std::string_view DEF_BTN_CLICK_SOUND = "UI/MainMenu_Button";
// After an accepted tap, every button is deaf for this many game seconds.
inline constexpr double kGuardSeconds = 0.1;

// Replaces whatever the button did before: AddClick(*btnClose, {this, &Dialog::Close}).
void AddClick(Button& self, Action<> onClick, std::string sounds = {});
// The same, for a handler that serves several buttons.
void AddClickWithButton(Button& self, Action<Button&> onClick, std::string sounds = {});

void AddLongPress(ButtonLongPress& self, Action<Node&, bool> onLongPress, Action<> pointerDown = nullptr,
                  Action<> pointerUp = nullptr);

}  // namespace ButtonExtension
