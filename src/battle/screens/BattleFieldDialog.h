#pragma once

#include <string_view>

#include "battle/screens/RoundsScreen.h"

class PVPBattle;

// The screen of a duel: the rival above, the player below, and between their lanes the clock and the lives.
class BattleFieldDialog : public RoundsScreen {
public:
    static constexpr std::string_view kTypeName = "BattleFieldDialog";

    static inline constinit Ref<BattleFieldDialog> instance;

    // The gates at which the lanes end.
    Ref<Node> upEndImg, downEndImg;

    void Init(PVPBattle& battle);

    void ShowGuide();
    // Lifts the gates over the tutorial's shade, and puts them back.
    void HighLightEnd();
    void HideEnd();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    void OnRouletteEnded() override;
    void OfferExit() override;

private:
    void Surrender();
};
