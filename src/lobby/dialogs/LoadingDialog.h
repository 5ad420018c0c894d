#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class LoadingBar;

// The screen between the lobby and a battle, in one look for duels and another for co-op.
class LoadingDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "LoadingDialog";

    Ref<LoadingBar> loadingBar;
    Ref<Node> pvpCtner;
    Ref<Node> pveCtner;

    // Fills the bar over `time` seconds, then calls `onCompletion` and closes.
    void Loading(float time, Action<> onCompletion = nullptr);
    void ShowLook(bool isCoop);
};
