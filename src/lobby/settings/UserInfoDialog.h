#pragma once

#include <string_view>

#include "engine/scene/Templates.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;
class ScrollView;
class Slider;
class Text;

// The player's profile: their name, their place on the road of levels, and their record.
class UserInfoDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "UserInfoDialog";
    // The length of road between two levels, and what the list adds at either end.
    static constexpr float kLevelPitch = 135, kRoadMargin = 8.65f;

    Ref<Button> closeBtn, btnChange;
    Ref<ScrollView> scrlView;
    Ref<Slider> grailSld;
    Ref<Node> itemsGrid;
    Template itemPfb;
    Ref<Text> grailNumTxt, nicknameTxt, winNumTxt, loseNumTxt, winRateTxt, grailNumMaxEverTxt, diceNumTxt, txtName;
    Ref<Node> objectFree, objectCost, objectRedDot;

    void RefreshName();
    void RefreshRedDot();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowRoad();
    void ShowRecord();
};
