#pragma once

#include "engine/scene/Node.h"

// The layers of the battlefield into which viruses and effects are put.
class BattleMapView : public Component {
public:
    Ref<Node> monsterRoot;
    // Over the viruses and the dice, and under them.
    Ref<Node> effectRoot, effectRootBg;
};

class BattleMapPVPView : public BattleMapView {};

class BattleMapPVEView : public BattleMapView {
public:
    Ref<Node> magicFieldRootBg, magicFieldRoot;
};
