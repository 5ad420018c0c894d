#pragma once

#include <vector>

#include "battle/screens/views/FighterDetailView.h"

class UIBattleDiceUpgradeView;

// The deck of the rival or the partner, to be looked at only.
class FighterEView : public FighterDetailView {
public:
    std::vector<Ref<UIBattleDiceUpgradeView>> upgradeViews;

    void Init(Fighter& fighter) override;
    void OnUpgradeLvChange(int idx) override;
    void OnSpBalenceChange();
};
