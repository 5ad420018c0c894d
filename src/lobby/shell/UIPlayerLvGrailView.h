#pragma once

#include "engine/scene/Component.h"

class Text;
class UIPlayerLvView;

// A level's badge with the trophies that the level takes. The profile lines them up.
class UIPlayerLvGrailView : public Component {
public:
    Ref<UIPlayerLvView> lvView;
    Ref<Text> numTxt;
};
