#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Text;

// The warning that is shown, with the game paused, the first time that a virus reaches each end of a duel's lanes.
// The side on which that happened stays lit; the other is covered.
class DangerGuideDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DangerGuideDialog";

    Ref<Node> upCoverGo, upNoteGo, downCoverGo, downNoteGo;
    Ref<Button> upCloseBtn, downCloseBtn;
    Ref<Text> upNoteText, downNoteText;

    // The rival's end, which is the upper one.
    bool isUp = false;

    DangerGuideDialog& ShowDanger(bool isUpperEnd);

    void OnStarted() override;
    void OnDeactivated() override;
};
