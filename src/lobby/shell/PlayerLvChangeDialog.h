#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Text;
class UIPlayerLvView;

// Tells the player that their trophies have carried them to another level, up or down.
class PlayerLvChangeDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "PlayerLvChangeDialog";

    Ref<Text> titleTxt;
    Ref<UIPlayerLvView> playerLvView;
    Ref<Button> okBtn;
    // The scenery of a promotion and of a demotion.
    Ref<Node> upLook, downLook;

    void Init(int oldLv, int lv);

    void OnStarted() override;
};
