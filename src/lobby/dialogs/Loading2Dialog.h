#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The touch blocker: unseen while another dialog is about to open, and with a spinner while a request is under way.
class Loading2Dialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "Loading2Dialog";

    Ref<Node> loadingImg;

    void ShowLoadingImage(bool isShow);

    void OnDeactivated() override;
};
