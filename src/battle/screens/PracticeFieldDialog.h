#pragma once

#include <string>
#include <string_view>

#include "battle/screens/RoundsScreen.h"
#include "engine/core/Time.h"

class PracticeBattle;

// The screen of practice: the player's lane alone, under a live table of the damage that each kind deals. It runs
// until the player leaves.
class PracticeFieldDialog : public RoundsScreen {
public:
    static constexpr std::string_view kTypeName = "PracticeFieldDialog";

    static inline constinit Ref<PracticeFieldDialog> instance;

    WallTime startTime;

    void Init(PracticeBattle& battle);

    // The deck as "{ 0,1,2,4,6, }".
    std::string GetPlayerDices() const;
    void ExitBattle();

    void OnCreated() override;
    void OnStarted() override;

protected:
    void OfferExit() override;

private:
    void ReportAndExit();
};
