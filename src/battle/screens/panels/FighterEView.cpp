/*
 * Passes a fighter's deck, and each later change of level or SP, on to one badge per deck entry;
 * the checked at() in Init throws if there are fewer badges than entries.
 */
#include "battle/screens/panels/FighterEView.h"

#include "battle/fighters/Fighter.h"
#include "battle/screens/panels/UIBattleDiceUpgradeView.h"

void FighterEView::Init(Fighter& fighter) {
    FighterDetailView::Init(fighter);
    for (int i = 0; i < std::ssize(fighter.data->Items()); ++i) upgradeViews.at(i)->Init(fighter, i);
}

void FighterEView::OnUpgradeLvChange(int idx) {
    for (int i = 0; i < std::ssize(upgradeViews); ++i) {
        if (idx == i || idx == kAllEntries) upgradeViews[i]->OnUpgradeLvChange();
    }
}

void FighterEView::OnSpBalenceChange() {
    for (const auto& badge : upgradeViews) badge->OnSpBalenceChange();
}
