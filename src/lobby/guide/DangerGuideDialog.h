#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The warning that is shown, with the game paused, the first time that a virus reaches each end of a duel's lanes.
// TODO: the covers, the notes and the close buttons. So far it shows nothing and closes itself.
class DangerGuideDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DangerGuideDialog";

    // The rival's end, which is the upper one.
    bool isUp = false;

    DangerGuideDialog& ShowDanger(bool isUpperEnd);

    void OnFrame() override;
    void OnDeactivated() override;
};
