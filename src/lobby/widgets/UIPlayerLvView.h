#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

// A player's level on a badge, which gets grander every five levels.
class UIPlayerLvView : public Component {
public:
    Ref<Image> bgImg;
    Ref<Text> playerLvTxt;

    void SetPlayerLv(int lv);
};

UIPlayerLvView& AddPlayerLvView(Node& parent, Vec2 position, float side);
