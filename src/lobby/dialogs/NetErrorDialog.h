#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;

// Tells the player that there is no network, and offers to try again.
class NetErrorDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "NetErrorDialog";

    Ref<Button> retryBtn;

    static void Show(Action<> onRetry);

    void OnCreated() override;

private:
    void Retry();

    Action<> onRetry;
};
