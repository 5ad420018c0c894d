#pragma once

#include "engine/scene/Component.h"

class Fighter;

// The panel that shows a side's deck with its power-up levels.
class FighterDetailView : public Component {
public:
    // Stands for every entry of the deck.
    static constexpr int kAllEntries = -1;

    Ref<Fighter> host;

    virtual void Init(Fighter& fighter);
    // The deck entry at `idx` was powered up.
    virtual void OnUpgradeLvChange(int idx) = 0;
};
