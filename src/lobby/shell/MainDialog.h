#pragma once

#include <string_view>
#include <utility>

#include "app/sound/AudioSourceCell.h"
#include "lobby/dialogs/BaseDialog.h"

// The lobby: three pages between a top bar and a bottom menu. It opens with the main scene and is kept for the whole
// run; a battle only hides it.
class MainDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "MainDialog";

    static inline Ref<MainDialog> instance;

    Ref<Node> blueBG, top, bottom;

    void StartBgSound();
    void StopBgSound();
    // The old level and the new one.
    void PlayerLvDidChange(std::pair<int, int> levels);

    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Lease<AudioSourceCell> bgSound;
};
