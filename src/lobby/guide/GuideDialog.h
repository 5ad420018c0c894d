#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The tutorial's overlay.
class GuideDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "GuideDialog";

    // Opened over a duel, and not over co-op or the lobby.
    bool isPvP = false;

    // TODO(tutorial): the lessons.
    void OnStarted() override { Close(); }
};
