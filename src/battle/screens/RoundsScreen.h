#pragma once

#include <string>

#include "app/enums/MonsterEnum.h"
#include "battle/screens/BattleScreen.h"

class BossRoulette;
class Button;
class Image;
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

    void StopAnimations() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    virtual void OnRouletteEnded() {}
    // The player has asked to leave in the middle of a fight.
    virtual void OfferExit() = 0;

private:
    void OnSurrenderClick();

    int shownSeconds = 0;
};
