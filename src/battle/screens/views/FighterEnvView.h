#pragma once

#include <array>

#include "engine/scene/Node.h"

class Fighter;
class Image;

// What shows how a side is faring.
class FighterEnvView : public Component {
public:
    Ref<Fighter> host;

    virtual void Init(Fighter& fighter);
};

// A side's lives, and a bar that grows with the crowd on its lane.
class FighterPVPView : public FighterEnvView {
public:
    // Lost from the first to the last.
    std::array<Ref<Node>, 3> HP;
    Ref<Image> monsterProgress;

    void RefreshHP(int hp);
    void RefreshMonsterProgressView();
    void ShowMonsterProgressView();
    void HideMonsterProgressView();
};

// The idle upper side of practice.
class FighterPracticeView : public FighterPVPView {};

// Partners have no lives to show.
class FighterPVEView : public FighterEnvView {};
