/*
 * Wraps button handlers so that a tap passes a shared guard, then plays its sound, then reaches
 * the handler. The time of the last accepted tap is kept in one place for all these buttons.
 * Long-press handlers are merely stored on their component, without guard or sound.
 */
#include "lobby/widgets/ButtonExtension.h"

#include "app/sound/SoundManager.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/ButtonLongPress.h"

namespace ButtonExtension {

namespace {

// Buttons are silent while the PvP screen is there.
constexpr std::string_view kSilentScreen = "BattleFieldDialog";

struct TapGuard {
    double lastBtnClickTime = 0;
};

bool AcceptTap() {
    double& lastTap = Lasting<TapGuard>().lastBtnClickTime;
    if (Time::Now() - lastTap < kGuardSeconds) return false;
    lastTap = Time::Now();
    return true;
}

void PlayClick(std::string_view sound) {
    // Only the default sound is muted; a sound named by the caller plays whatever the screen.
    if (sound.empty()) {
        if (DialogManager::GetDialog(kSilentScreen)) return;
        sound = DEF_BTN_CLICK_SOUND;
    }
    SoundManager::GetAudioCell(sound).Play();
}

}  // namespace

void AddClick(Button& self, Action<> onClick, std::string sounds) {
    const auto guarded = [onClick = std::move(onClick), sounds = std::move(sounds)] {
        if (!AcceptTap()) return;
        PlayClick(sounds);
        onClick();
    };
    // Clearing first keeps repeated calls from stacking handlers.
    self.onClick.Clear();
    self.onClick.Add({&self, guarded});
}

void AddClickWithButton(Button& self, Action<Button&> onClick, std::string sounds) {
    AddClick(self, {&self, [&self, onClick = std::move(onClick)] { onClick(self); }}, std::move(sounds));
}

void AddLongPress(ButtonLongPress& self, Action<Node&, bool> onLongPress, Action<> pointerDown, Action<> pointerUp) {
    self.onLongPress = std::move(onLongPress);
    self.onPointerDown = std::move(pointerDown);
    self.onPointerUp = std::move(pointerUp);
}

}  // namespace ButtonExtension
