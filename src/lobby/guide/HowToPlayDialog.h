#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;

// A few pieces of advice, from the lobby's menu or by themselves after a run of lost duels.
class HowToPlayDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "HowToPlayDialog";

    Ref<Button> closeBtn;

    void OnStarted() override;
};

// One piece of advice, with a button that leads to where it is put to use.
class HowToPlayItem : public Component {
public:
    enum class PlayType { MERGE, ARRAY, UPGRADE, NONE };

    PlayType type = PlayType::NONE;
    Ref<Button> confirmBtn;

    void OnStarted() override;
};
