#pragma once

#include <optional>
#include <string>

#include "battle/screens/BattleScreen.h"

class BossRoulette;
class Button;
class Image;
class RoundBattle;
class Text;

// The screen of a battle that is fought in rounds, a duel or practice: each round has its boss drawn, a start flash
// and a clock.
class RoundsScreen : public BattleScreen {
public:
    Ref<Image> imgBoss;
    Ref<Text> txtTime;
    Ref<Button> surrenderBtn;
    Ref<BossRoulette> randomBoss;

    // "mm:ss", rounded up.
    static std::string ToDateTime(float seconds);

    // Spins the roulette to the boss that the battle has drawn.
    void RandomBoss(Action<> completeAction);
    void ShowStartFlash(Action<> completeAction);
    void OnUpdate();

    std::vector<Node*> Banners() const override;
    void StopAnimations() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    static constexpr int kQuestionLayer = 2;

    RoundBattle& Battle() const;
    virtual void OnRouletteEnded() {}
    // The player has asked to leave in the middle of a fight.
    virtual void OfferExit() = 0;

private:
    void OnSurrenderClick();

    // What the clock shows, so that it is only written anew when that changes.
    std::optional<int> shownSeconds;
};
