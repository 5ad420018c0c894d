#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Text;
struct DuelReward;

// One line of the reward page. Only the lines that can pay diamonds have a text for them.
class DuelRewardRow : public Component {
public:
    Ref<Text> grailTxt, goldTxt, boxPieceTxt, diamondTxt;

    void Show(const DuelReward& reward, std::string_view sign = "+");
    // For a bonus that was not earned.
    void GreyOut();
};
