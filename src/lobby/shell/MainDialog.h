#pragma once

#include <string_view>

#include "app/sound/AudioSourceCell.h"
#include "lobby/dialogs/BaseDialog.h"

// The lobby. It opens with the main scene and is kept for the whole run; a battle only hides it.
// TODO: the top bar, the pages and the bottom menu.
class MainDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "MainDialog";

    static inline Ref<MainDialog> instance;

    void StartBgSound();
    void StopBgSound();

    void OnCreated() override;

private:
    Lease<AudioSourceCell> bgSound;
};
