#pragma once

#include <vector>

#include "battle/screens/IBattleView.h"
#include "battle/screens/views/BattleMapView.h"
#include "battle/screens/views/FighterDetailView.h"
#include "battle/screens/views/FighterEnvView.h"
#include "battle/screens/views/FighterView.h"
#include "framework/pools/Lease.h"

class CoroutineTask;
class Fighter;
class FighterMView;

// What the screens of all three modes have: the field, the views of the upper and the lower side, the start banner,
// and the places that the tutorial points at. The player is always the lower side.
class BattleScreen : public IBattleView {
public:
    Ref<BattleMapView> mapView;
    Ref<FighterView> upFighterView, downFighterView;
    Ref<FighterDetailView> upDetailView, downDetailView;
    Ref<FighterEnvView> upEnvView, downEnvView;
    Ref<Node> startFlash;
    // The merge tip is offered once a battle.
    bool hasShowTips = false;

    // The player's own panel.
    FighterMView& Desk() const;
    // The dice on the player's board.
    int GetDiceNumber() const;

    // The power-up button that the tutorial is about, which it lifts over its own shade.
    Node& GetUpgradeGuidePosition() const;
    void ShowUpgradeGuide();
    void HideUpgradeGuide();

    // The banners that cross the middle of the field now and then. A lesson is drawn under them, not over them.
    virtual std::vector<Node*> Banners() const;

    void StopAnimations() override;
    void OnDestroyed() override;

protected:
    void Bind(BattleBase& battle, Fighter& up, Fighter& down);
    // Runs `action` when a banner has had its time, unless the battle stops first.
    void AfterBanner(float seconds, Action<> action);
    // Shows the tutorial's lesson for the moment.
    void OpenGuide(bool isPvP) const;

private:
    Lease<CoroutineTask> bannerWait;
    Ref<Node> liftedUpgradeButton;
};
